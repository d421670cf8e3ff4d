#include "features/promotion/share/QVX_InviteRecsAlert.h"

namespace fenniq {

QVX_InviteRecsAlert::QVX_InviteRecsAlert(Context &context)
    : QVX_BaseViewController(context, "Promotion/InviteRecordsDialog")
    , m_invites(context, {.onAnswer = [this](const Answer &answer, int) { handleInviteReply(answer); }})
{
}

void QVX_InviteRecsAlert::viewDidLoad()
{
    m_hud = context().hud.hold(this, PJProgressHUD::Spinner, "加载中");
    m_invites.refresh();
}

void QVX_InviteRecsAlert::handleInviteReply(const Answer &answer)
{
    m_hud.reset();
    if (const auto total = wholeNumber(answer.data["total"]); total && answer.ok())
        services().userModel.edit([&](UserInfoModel &user) { user.invite = total; });
}

} // namespace fenniq
