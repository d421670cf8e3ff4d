#pragma once

#include "features/promotion/InviteList.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The invited users, kept for the whole run (`context.shared<InviteRecords>()`), so that the pop-up shows
/// the same rows each time and goes on from the page it had reached. Every answer, also one that comes after
/// the pop-up has closed, brings the count in the user's record up to date, as long as the same account is
/// signed in: another account's record makes the list start afresh.
class InviteRecords {
public:
    explicit InviteRecords(Context &context);

    InviteList &list() { return m_list; }
    /// For another showing: asks again for the last page reached, unless a page is still on its way, or
    /// starts afresh for another account.
    void reopen();

private:
    /// Starts afresh when the user's record is another account's than the one whose rows the list holds.
    void followAccount();

    Context &m_context;
    InviteList m_list;
    QString m_account; ///< Whose rows the list holds.
};

/// A pop-up that lists the invited users.
class QVX_InviteRecsAlert : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::PagedListBase *invites READ invites CONSTANT)

public:
    explicit QVX_InviteRecsAlert(Context &context);

    PagedListBase *invites() { return &m_records.list(); }

private:
    void viewDidLoad() override;

    InviteRecords &m_records;
    PJProgressHUD::Hold m_hud;
};

} // namespace fenniq
