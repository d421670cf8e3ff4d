#pragma once

#include <QImage>

namespace fenniq {

struct Context;

/// Adds a share picture to the album and tells the user how that went. False when it could not be saved.
bool saveSharePicture(Context &context, const QImage &picture);

} // namespace fenniq
