/*
 * Runs the withdrawal form: it loads the ways and figures into a shared WithdrawInfo, keeps one
 * way chosen, and submits an amount for it. Both a finished load, through keepAccount(), and a
 * pick on the ways page, through applyWay(), end in choose(), which updates the way and drops an
 * amount meant for another. An accepted withdrawal starts a new load, which comes back along the
 * same path.
 */
#include "features/payments/withdrawal/QVX_TixiController.h"

#include "features/payments/Acceptance.h"
#include "features/payments/Amounts.h"
#include "features/payments/records/QVX_BillListController.h"
#include "features/payments/records/QVX_WithDrawHisController.h"
#include "features/payments/withdrawal/QVX_TixianWayController.h"
#include "service/api/FindPageApi.h"

namespace fenniq {

QVX_TixiController::QVX_TixiController(Context &context)
    : TransactionController(context, "Payments/WithdrawalPage")
    , m_info(std::make_shared<WithdrawInfo>(context))
{
    // The ways page is later given this same object, so a change announced while that page is open
    // also reaches this form.
    connect(m_info.get(), &WithdrawInfo::changed, this, &QVX_TixiController::keepAccount);
}

void QVX_TixiController::viewWillAppear()
{
    // Coming back with a way already chosen keeps the figures as they are; without one, the load
    // is tried again unless it is still running.
    if (!m_nowWay && !m_info->isLoading())
        loadWithdrawInfo();
}

void QVX_TixiController::loadWithdrawInfo()
{
    m_usdtSign = "U";
    m_info->load();
}

void QVX_TixiController::applyWay(std::optional<qint64> id)
{
    const QList<WithdrawWay> &ways = m_info->figures().dataList;
    const auto found = std::ranges::find(ways, id, &WithdrawWay::id);
    // A missing or unknown id falls back to the first way. If there are no ways, begin() equals
    // end(), which choose() takes as none.
    choose(id && found != ways.end() ? found : ways.begin());
}

void QVX_TixiController::keepAccount()
{
    // After a load the chosen account stays chosen, the last way that has it where several do; a way without
    // an account matches a choice without one.
    const QList<WithdrawWay> &ways = m_info->figures().dataList;
    const auto account = m_nowWay ? m_nowWay->account : std::nullopt;
    const auto match = std::find_if(ways.rbegin(), ways.rend(),
                                    [&account](const WithdrawWay &way) { return way.account == account; });
    // base() points one past the match, hence the step back. For accounts A, B, A with A chosen,
    // the reverse search stops at index 2, base() is 3 and prev() gives 2.
    choose(match != ways.rend() ? std::prev(match.base()) : ways.begin());
}

void QVX_TixiController::choose(QList<WithdrawWay>::const_iterator way)
{
    // Taken before m_nowWay changes, or the comparison below would never see a difference. A
    // reload that finds the same id keeps the typed amount.
    const auto previous = wayId();
    if (way == m_info->figures().dataList.end())
        m_nowWay.reset();
    else
        m_nowWay = *way;
    // An amount was meant for one account, and in its unit.
    if (wayId() != previous)
        setAmount({});
    emit formChanged();
}

QString QVX_TixiController::available() const
{
    // With no way chosen, the general balance stands in.
    const auto amount = m_nowWay ? m_nowWay->withdraw : m_info->figures().balance;
    if (!amount)
        return "--";
    return QString(isUsdt() ? "$%1U" : "¥%1元").arg(amountText(*amount));
}

QString QVX_TixiController::wayTitle() const
{
    if (!m_nowWay)
        return {};
    const QString bank = m_nowWay->bank.value_or(QString());
    const QString name = bank.isEmpty() ? AccountType::name(m_nowWay->type) : bank;
    // An account ending in 1234 shows as the name and "（1234）"; one shorter than four characters
    // is shown whole.
    const QString tail = m_nowWay->account.value_or(QString()).right(4);
    return tail.isEmpty() ? name : name + "（" + tail + "）";
}

QString QVX_TixiController::minimumText() const
{
    // Needs a chosen way, so callers check for one first.
    return amountText(m_nowWay->low_withdraw) + AccountType::unit(m_nowWay->type);
}

QString QVX_TixiController::placeholder() const
{
    if (m_nowWay)
        return "最低提现" + minimumText();
    const auto minimum = m_info->figures().money_low_proportion;
    return minimum ? "最低提现" + amountText(*minimum) + "金币" : QString();
}

QString QVX_TixiController::rules() const
{
    return QString("佣金最低可提现额度为%1\n提现金额必须大于起始额度才可申请提现\n提现方式支持：银行卡 USDT")
        .arg(m_nowWay ? minimumText() : "500元");
}

void QVX_TixiController::setAmount(const QString &amount)
{
    m_amount = amount;
    emit amountChanged();
}

void QVX_TixiController::allDraw()
{
    // The amount stays as it is while a transaction runs.
    if (!isBusy())
        setAmount(amountText(m_nowWay ? m_nowWay->withdraw : 0));
}

void QVX_TixiController::submitWithdraw()
{
    // This check also protects the uses of m_nowWay and *wayId() below.
    if (!wayId())
        return showToast(ToastKind::Error, "没有可用的提现渠道，请去添加");
    const double amount = readAmount(m_amount);
    if (amount < m_nowWay->low_withdraw) {
        // Only a way of a known type names the unit of its minimum.
        if (m_nowWay->type)
            showToast(ToastKind::Warning, "最少提现" + minimumText());
        return;
    }

    const auto completion = [this](const Answer &answer) {
        if (!acceptOrToast(answer, context().toasts))
            return;
        showToast(ToastKind::Success, "提现发起成功，请注意查收");
        // Cleared by hand, because the reload that follows normally finds the same way and would
        // leave the amount standing. After a refusal the amount stays for another try.
        setAmount({});
        loadWithdrawInfo();
    };
    transact(FindPageApi::GoWithDraw(*wayId(), amount), completion, Hud{.mode = PJProgressHUD::Spinner});
}

void QVX_TixiController::addTXWay()
{
    // A pick during a transaction would change the way while its withdrawal is still under way.
    if (isBusy())
        return;
    const auto *ways = navigator().push<QVX_TixianWayController>(m_info);
    connect(ways, &QVX_TixianWayController::picked, this, [this](std::optional<qint64> id) {
        m_usdtSign = "$";
        applyWay(id);
    });
}

void QVX_TixiController::showHistory()
{
    navigator().push<QVX_WithDrawHisController>();
}

void QVX_TixiController::showBills()
{
    navigator().push<QVX_BillListController>();
}

} // namespace fenniq
