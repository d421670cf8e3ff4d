#pragma once

#include <QImage>

#include <functional>

namespace fenniq {

class QVX_BaseViewController;

/// The codes of the user record's "gender".
namespace Gender {
inline constexpr qint64 Male = 1;
inline constexpr qint64 Female = 2;
inline constexpr qint64 Undisclosed = 3;
} // namespace Gender

/// The two sheets of the profile pages. No handler runs once `page` is gone.
namespace QVX_UserPopController {

void userSexAlert(QVX_BaseViewController &page, const std::function<void(qint64 gender)> &chosen);

/// Asks whether to use the camera or the album, and goes on to get a picture from there.
void userCameraPhotoAlert(QVX_BaseViewController &page, const std::function<void(const QImage &)> &chosen);

} // namespace QVX_UserPopController
} // namespace fenniq
