/*
 * Builds two choice sheets over a page, one for the gender and one for the source of a picture. A
 * gender choice passes its code straight to `chosen`; a picture choice opens the camera or the
 * album, and `chosen` gets the image from there.
 */
#include "features/account/profile/QVX_UserPopController.h"

#include "ui/album/AlbumPicker.h"
#include "ui/alerts/ChoiceSheet.h"
#include "ui/camera/PhotoCamera.h"

namespace fenniq::QVX_UserPopController {

namespace {
// Both sheets share the profile pages' own look.
const QString kView = QStringLiteral("Account/UserSheetView");
} // namespace

void userSexAlert(QVX_BaseViewController &page, const std::function<void(qint64)> &chosen)
{
    page.navigator().popup<ChoiceSheet>(
        QList<Choice>{{"男", std::bind_front(chosen, Gender::Male)},
                      {"女", std::bind_front(chosen, Gender::Female)},
                      {"不展示", std::bind_front(chosen, Gender::Undisclosed)}},
        QString(), kView);
}

void userCameraPhotoAlert(QVX_BaseViewController &page, const std::function<void(const QImage &)> &chosen)
{
    // `chosen` is captured by value because the choice is made after this function has returned.
    // The page is captured by reference and must still exist then.
    const auto useCamera = [&page, chosen] { presentCamera(page, chosen); };
    const auto useAlbum = [&page, chosen] {
        presentAlbumPicker(page, {},
                           [chosen](const QList<TKPhotoItem> &items) { chosen(items.first().image); });
    };
    page.navigator().popup<ChoiceSheet>(QList<Choice>{{"拍照", useCamera}, {"从相册选择", useAlbum}},
                                        QString(), kView);
}

} // namespace fenniq::QVX_UserPopController
