/*
 * Opens the page or sheet for each part of the profile and sends a chosen nick or gender through
 * `updateProfile`. The avatar page sends its own change, so it needs no handler from here.
 */
#include "features/account/profile/QVX_UserInfoEditController.h"

#include "features/account/profile/QVX_NicknameController.h"
#include "features/account/profile/QVX_SelectPicController.h"
#include "features/account/profile/QVX_UserPopController.h"

namespace fenniq {
namespace {

/// No city can be chosen here; the service is sent this text in its place.
constexpr auto kCityText = "选择城市";

} // namespace

QVX_UserInfoEditController::QVX_UserInfoEditController(Context &context)
    : ProfileController(context, "Account/ProfilePage")
{
}

QString QVX_UserInfoEditController::genderText() const
{
    const auto gender = user().gender;
    // A missing gender and an undisclosed one both show the prompt to choose.
    return gender == Gender::Male ? "男" : gender == Gender::Female ? "女" : "选择性别";
}

void QVX_UserInfoEditController::editAvatar()
{
    navigator().push<QVX_SelectPicController>();
}

void QVX_UserInfoEditController::editNick()
{
    // The nickname page keeps this handler, so it holds the profile page through a QPointer and
    // does nothing once that is gone.
    navigator().push<QVX_NicknameController>([page = QPointer(this)](const QString &nick) {
        if (page)
            page->updateProfile({.nick = nick, .liveCode = kCityText});
    });
}

void QVX_UserInfoEditController::editGender()
{
    // A plain `this` is enough, since the sheet runs no handler after its page is gone.
    QVX_UserPopController::userSexAlert(
        *this, [this](qint64 gender) { updateProfile({.gender = gender, .liveCode = kCityText}); });
}

} // namespace fenniq
