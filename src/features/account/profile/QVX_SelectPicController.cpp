/*
 * Lets the user take a preset avatar or upload a photo; both end in `changeAvatar`, which sends
 * the value through `updateProfile`. A preset is first marked and goes out with `save`, while a
 * photo goes out as soon as its upload has given a link. The hold on the progress display doubles
 * as the flag that an upload is running, and keeps a save or a second upload from starting
 * meanwhile.
 */
#include "features/account/profile/QVX_SelectPicController.h"

#include "features/account/profile/QVX_UserPopController.h"
#include "service/PictureUpload.h"
#include "service/api/MinePageApi.h"

namespace fenniq {

QVX_SelectPicController::QVX_SelectPicController(Context &context)
    : ProfileController(context, "Account/AvatarPage")
    , m_presets(
          context,
          {.request = [](int, int) { return MinePageApi::MyDefaultPics(); }, .end = Paging::End::FirstPage},
          {{"picture", &Preset::full_url},
           {"marked", [this](const Preset &preset) { return m_selected && preset.group_url == m_selected; }}},
          // An entry that can't be read keeps its place, or the photo cell would hide a real preset.
          [](const QJsonValue &entry) { return Preset::read(entry); })
{
}

QVX_SelectPicController::Preset QVX_SelectPicController::Preset::read(const QJsonValue &entry)
{
    // An entry that is no object gives an empty one here. `all_of` is true for an empty range, so
    // `isObject()` must be tested too, or such an entry would count as all text.
    const QJsonObject object = entry.toObject();
    return {.full_url = jsonText(object["full_url"]),
            .group_url = jsonText(object["group_url"]),
            .isAllText = entry.isObject() && std::ranges::all_of(object, [](const QJsonValue &value) {
                             return value.isString();
                         })};
}

void QVX_SelectPicController::select(int row)
{
    // The photo cell takes row 0 without shifting the others, so row 1 is the entry at index 1 of
    // the list.
    if (row == 0)
        return choosePhoto();
    if (const Preset *preset = m_presets.at(row); preset && preset->isComplete()) {
        m_selected = preset->group_url;
        // The "marked" role depends on `m_selected`, which is no part of the entries, so the rows
        // must be read again for the mark to move.
        m_presets.reread();
    }
}

void QVX_SelectPicController::save()
{
    if (m_selected && !m_uploading)
        changeAvatar(*m_selected);
}

void QVX_SelectPicController::choosePhoto()
{
    if (user().is_vip != "y")
        showToast(ToastKind::Warning, "VIP用户才可以自定义头像");
    else if (!m_uploading)
        QVX_UserPopController::userCameraPhotoAlert(*this,
                                                    [this](const QImage &picture) { upload(picture); });
}

void QVX_SelectPicController::upload(const QImage &picture)
{
    m_uploading = context().hud.hold(this, PJProgressHUD::Spinner, "头像上传中");
    uploadPicture(services(), picture, PicturePurpose::AvatarOrCover, this,
                  [this, picture](const PictureUploadResult &result) {
                      // Released on success and failure alike, or no further upload or save could
                      // start.
                      m_uploading.reset();
                      if (!result.link_url)
                          return showToast(ToastKind::Error, result.message);
                      // The photo is shown before the service has agreed to the change. If it
                      // refuses, `changeAvatar` puts an empty image back.
                      setPhoto(picture);
                      changeAvatar(*result.link_url);
                      // The picture server's word on a stored picture is passed on too.
                      showToast(ToastKind::Success, result.message);
                  });
}

void QVX_SelectPicController::changeAvatar(const QString &value)
{
    updateProfile({.avatar = value}, [this](const Answer &answer) {
        // `updateProfile` stores only nick and gender, so the new avatar has to come with a fresh
        // user record.
        if (answer.accepted())
            return services().session.refreshUserInfo();
        setPhoto({});
        showToast(ToastKind::Error, answer.refusalText());
    });
}

void QVX_SelectPicController::setPhoto(const QImage &photo)
{
    m_photo = photo;
    emit photoChanged();
}

} // namespace fenniq
