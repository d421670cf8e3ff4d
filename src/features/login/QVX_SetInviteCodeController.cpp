#include "features/login/QVX_SetInviteCodeController.h"

#include "service/api/LoginConfigApi.h"

namespace fenniq {

QVX_SetInviteCodeController::QVX_SetInviteCodeController(Context &context)
    : QVX_BaseViewController(context, "Login/InviteCodePage")
    , m_boundCode(services().userModel.user().parent_uid.value_or(QString()))
{
}

void QVX_SetInviteCodeController::saveBtnClick(const QString &text)
{
    if (text.size() < 3) {
        showToast(ToastKind::Error, "填写正确的邀请码");
        return;
    }
    if (m_request.isPending())
        return;
    const QString code = text.trimmed();
    m_request = requestWithHud(LoginConfigApi::BindInviteCode(code),
                               [this, code](const Answer &answer) { handleAnswer(answer, code); });
}

void QVX_SetInviteCodeController::handleAnswer(const Answer &answer, const QString &code)
{
    if (answer.failed()) {
        showToast(ToastKind::Error, "绑定邀请码失败，请确认");
    } else if (!answer.ok()) {
        showToast(ToastKind::Error, answer.message);
    } else {
        services().userModel.edit([&](UserInfoModel &user) {
            user.parent_uid = code;
            user.has_parent = "y";
        });
        close();
        showToast(ToastKind::Success, "绑定成功");
    }
}

} // namespace fenniq
