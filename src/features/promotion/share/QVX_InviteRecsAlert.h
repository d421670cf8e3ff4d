#pragma once

#include "features/promotion/InviteList.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// A pop-up that lists the invited users, and keeps their count in the user's record up to date.
class QVX_InviteRecsAlert : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::PagedListBase *invites READ invites CONSTANT)

public:
    explicit QVX_InviteRecsAlert(Context &context);

    PagedListBase *invites() { return &m_invites; }

private:
    void viewDidLoad() override;
    void handleInviteReply(const Answer &answer);

    InviteList m_invites;
    PJProgressHUD::Hold m_hud;
};

} // namespace fenniq
