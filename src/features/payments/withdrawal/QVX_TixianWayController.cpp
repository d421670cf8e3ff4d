/*
 * Shows the accounts held by the shared WithdrawInfo and hands the id of the picked one back
 * through a signal. The list is refilled from the info on each changed(), so loads and deletions
 * reach the page by the same path. Picking an account closes the page, and so does saving a new
 * one in the pushed form.
 */
#include "features/payments/withdrawal/QVX_TixianWayController.h"

#include "features/payments/Amounts.h"
#include "features/payments/records/RecordsController.h"
#include "features/payments/withdrawal/QVX_CAccountController.h"
#include "features/payments/withdrawal/QVX_WithDrawCoinController.h"

namespace fenniq {
namespace {

// An account without a type gets no lines, while one of type 7, say, falls to the last branch and
// reads as Alipay.
QStringList wayLines(const WithdrawWay &way)
{
    const QString holder = labelled("真实姓名：", way.username);
    QStringList lines;
    if (way.type == AccountType::Usdt)
        lines = {labelled("提币网络：", way.bank), labelled("钱包地址：", way.account)};
    else if (way.type == AccountType::BankCard)
        lines = {holder, labelled("银行：", way.bank), labelled("银行卡号：", way.account)};
    else if (way.type)
        lines = {holder, labelled("支付宝账号：", way.account)};
    lines.removeAll(QString());
    return lines;
}

Roles<WithdrawWay> wayRoles()
{
    return {
        {"title", [](const WithdrawWay &way) { return way.type ? AccountType::name(way.type) : QString(); }},
        {"icon", [](const WithdrawWay &way) { return AccountType::icon(way.type); }},
        {"lines", wayLines},
        {"rowHeight", [](const WithdrawWay &way) { return way.type == AccountType::BankCard ? 135 : 115; }}};
}

} // namespace

QVX_TixianWayController::QVX_TixianWayController(Context &context, std::shared_ptr<WithdrawInfo> info)
    : QVX_BaseViewController(context, "Payments/WaysPage")
    , m_info(std::move(info))
    , m_waysArr(wayRoles())
{
    const auto showWays = [this] { m_waysArr.setItems(m_info->figures().dataList); };
    connect(m_info.get(), &WithdrawInfo::changed, this, showWays);
    // The signal covers later changes only, so figures that the info already holds are shown here.
    showWays();
}

void QVX_TixianWayController::pick(int row)
{
    // The row already marked was handed back when it was marked.
    const WithdrawWay *way = m_waysArr.at(row);
    if (!way || row == m_selRow)
        return;
    m_selRow = row;
    emit selRowChanged();
    emit picked(way->id);
    close();
}

void QVX_TixianWayController::deleteWay(int row)
{
    // The row leaves the list only when changed() arrives after the service has agreed, not at the
    // tap.
    if (const WithdrawWay *way = m_waysArr.at(row))
        m_info->deleteWay(*way, row, this);
}

void QVX_TixianWayController::addAccount()
{
    const auto *form = navigator().push<QVX_CAccountController>();
    connect(form, &QVX_CAccountController::saved, this, &QVX_TixianWayController::close);
}

void QVX_TixianWayController::goWallet()
{
    const WithdrawInfo::Figures &figures = m_info->figures();
    // A balance of 12 at 10 coins for one yuan opens the wallet page with 120; a missing balance
    // counts as 0.
    navigator().push<QVX_WithDrawCoinController>(
        amountProduct(figures.balance.value_or(0), figures.coins_proportion), figures.coins_low_withdraw);
}

} // namespace fenniq
