#include "features/promotion/share/QVX_InviteRecsAlert.h"

#include "ui/Context.h"

namespace fenniq {

InviteRecords::InviteRecords(Context &context)
    : m_context(context)
    , m_list(context, {.onAnswer = [this](const Answer &answer, int) {
                 if (const auto total = wholeNumber(answer.data["total"]); total && answer.ok())
                     m_context.services.userModel.edit([&](UserInfoModel &user) { user.invite = total; });
             }})
{
    // Another account's record comes after its sign-in: from then on, what the list holds or still waits for
    // is the previous account's, and its count would land in the new record.
    QObject::connect(&context.services.session, &Session::userInfoChanged, &m_list,
                     [this] { followAccount(); });
}

void InviteRecords::followAccount()
{
    const QString account = m_context.services.userModel.user().code;
    if (account == m_account)
        return;
    // Rows asked for before any record came are the ones of the account whose record it is.
    if (!m_account.isEmpty())
        m_list.reset();
    m_account = account;
}

void InviteRecords::reopen()
{
    followAccount();
    // The page last asked for comes again: one that failed is still the one to come. A page that came comes
    // whole again, in place of the rows it brought before. Invitees come newest first, so one who is new
    // moves the rows on, and the page may start with a row already shown: that row stays where it was, and
    // the newcomer shows after a pull-to-refresh.
    m_list.reloadAskedPage();
}

QVX_InviteRecsAlert::QVX_InviteRecsAlert(Context &context)
    : QVX_BaseViewController(context, "Promotion/InviteRecordsDialog")
    , m_records(context.shared<InviteRecords>())
{
    connect(&m_records.list(), &PagedListBase::stateChanged, this, [this] {
        if (!m_records.list().isLoading())
            m_hud.reset();
    });
}

void QVX_InviteRecsAlert::viewDidLoad()
{
    m_records.reopen();
    m_hud = context().hud.hold(this, PJProgressHUD::Spinner, "加载中");
}

} // namespace fenniq
