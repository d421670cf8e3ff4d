#pragma once

#include <QString>

namespace fenniq::demo {

/// The origins of the service's hosts, and the addresses of what they generate.
///
/// A picture is painted from its number, so any number will do. Its `format` is "png", "jpg", "webp",
/// "gif" (animated) or "ceb" (an encrypted JPEG). A caption may have a second, smaller line after "\n".
struct Addresses {
    QString api;
    QString pictures;
    QString videos;
    QString uploads;
    QString pages; ///< The web pages.

    QString avatar(int number, const QString &format = "png") const;
    /// The first frame of a clip.
    QString cover(int clip, const QString &format = "jpg") const;
    /// A wide picture, 7 : 3.
    QString banner(int number, const QString &caption = {}, const QString &format = "jpg") const;
    /// A banner for a band across the screen, 15 : 4.
    QString strip(int number, const QString &caption = {}) const;
    /// A banner for a panel, 3 : 2.
    QString board(int number, const QString &caption = {}) const;
    /// A picture in the shape of the screen.
    QString poster(int number, const QString &caption = {}, const QString &format = "jpg") const;
    /// A coloured, rounded square with a character or two.
    QString badge(int number, const QString &caption) const;
    /// A glyph of the icon font, such as "wallet", on a coloured, rounded square.
    QString icon(int number, const QString &glyph) const;

    QString play(int clip) const;
};

} // namespace fenniq::demo
