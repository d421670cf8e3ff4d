#pragma once

#include <QImage>

namespace fenniq::demo {

/// Paints an "avatar", "cover", "banner" (7 : 3, or 15 : 4 as a "strip" and 3 : 2 as a "board"), "poster",
/// "badge" or "icon" (whose caption names a glyph of the icon font); null for any other kind. `time` runs
/// from 0 to 1 through the picture's motion. Captions need fonts, so they appear only in a QGuiApplication.
QImage artwork(const QString &kind, int number, const QString &caption, double time);

} // namespace fenniq::demo
