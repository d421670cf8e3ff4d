/*
 * Takes a typed amount of coins, checks it against the minimum and sends it as one transaction.
 * The balance and the minimum are fixed at construction, so the texts built from them stay the
 * same while the page is open.
 */
#include "features/payments/withdrawal/QVX_WithDrawCoinController.h"

#include "features/payments/Acceptance.h"
#include "features/payments/Amounts.h"
#include "features/payments/records/QVX_CoinHisController.h"
#include "service/api/FindPageApi.h"

namespace fenniq {

QVX_WithDrawCoinController::QVX_WithDrawCoinController(Context &context, double coins, double lowCoin)
    : TransactionController(context, "Payments/TransferPage")
    , m_coins(coins)
    , m_lowCoin(lowCoin)
{
}

QString QVX_WithDrawCoinController::available() const
{
    return "可提余额：" + amountText(m_coins);
}

QString QVX_WithDrawCoinController::placeholder() const
{
    return "最低提现" + amountText(m_lowCoin) + "金币";
}

void QVX_WithDrawCoinController::setAmount(const QString &amount)
{
    m_amount = amount;
    emit amountChanged();
}

void QVX_WithDrawCoinController::allDraw()
{
    if (!isBusy())
        setAmount(amountText(m_coins));
}

void QVX_WithDrawCoinController::confirm()
{
    // remove() edits m_amount itself, and setAmount() then tells the field: "1 000" becomes "1000"
    // there too.
    setAmount(m_amount.remove(u' '));
    const double amount = readAmount(m_amount);
    // The minimum itself passes: with 100, an amount of 99 ends in the toast and 100 is sent.
    if (amount < m_lowCoin)
        return showToast(ToastKind::Warning, "最低可提" + amountText(m_lowCoin) + "金币");

    const auto completion = [this](const Answer &answer) {
        if (!acceptOrToast(answer, context().toasts))
            return;
        showToast(ToastKind::Success, "提现成功，去钱包查看吧");
    };
    transact(FindPageApi::WithDrawCoin(amount), completion, std::nullopt);
}

void QVX_WithDrawCoinController::coinJLClick()
{
    navigator().push<QVX_CoinHisController>();
}

} // namespace fenniq
