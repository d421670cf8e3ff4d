/*
 * Sends profile changes to the service and, once they are accepted, writes nick and gender into
 * the shared user model. The model's change signal is passed on as this page's own, so derived
 * pages update their texts from there.
 */
#include "features/account/profile/ProfileController.h"

#include "features/account/profile/QVX_UserPopController.h"
#include "service/api/MinePageApi.h"

namespace fenniq {

ProfileController::ProfileController(Context &context, const QString &view)
    : QVX_BaseViewController(context, view)
{
    connect(&services().userModel, &UserModel::userInfoChanged, this, &ProfileController::userChanged);
}

void ProfileController::updateProfile(const Change &change, const Completion &done)
{
    if (m_update.isPending())
        return;
    // The request always carries a nick, and an empty one would wipe the real one out.
    const auto nick = change.nick ? change.nick : user().nick;
    // Neither the change nor the record has a nick. Nothing is sent, but the record is asked for
    // again so that a later try can find one.
    if (!nick) {
        services().session.refreshUserInfo();
        return showToast(ToastKind::Warning, "个人信息不完整，请稍后再试");
    }
    // A change of nick alone sends the stored gender along, or 3 if none is stored.
    const qint64 gender = change.gender.value_or(user().gender.value_or(Gender::Undisclosed));

    // The nickname page may lie over this one.
    auto hud =
        context().hud.hold(navigator().stack()->visiblePage(), PJProgressHUD::Spinner, "个人信息更新中");
    m_update =
        request(MinePageApi::UpdateInfo(*nick, QString::number(gender), change.avatar, change.liveCode),
                [this, hud = std::move(hud), nick, gender, done](const Answer &answer) mutable {
                    // The hold was moved into this handler and so lasts until the answer.
                    // Resetting it changes a captured value, hence `mutable`.
                    hud.reset();
                    // Runs before the acceptance check, and so while the model still has the old
                    // nick and gender.
                    if (done)
                        done(answer);
                    if (!answer.accepted())
                        return;
                    services().userModel.edit([&](UserInfoModel &user) {
                        user.nick = nick;
                        user.gender = gender;
                    });
                    navigator().stack()->closeAllButRoot();
                });
}

} // namespace fenniq
