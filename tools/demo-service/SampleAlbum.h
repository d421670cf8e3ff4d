#pragma once

#include <QString>

namespace fenniq::demo {

/// Makes `folder` with a few pictures and videos to choose from and upload. A folder that exists is left
/// alone.
void makeSampleAlbum(const QString &folder);

} // namespace fenniq::demo
