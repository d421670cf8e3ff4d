/*
 * Looks a code up and then redeems it, both through one button. The state is the code and the
 * card, the record last answered: without a card the button asks for one, with a card it redeems.
 * Both requests go through transact, so they cannot overlap, and both answers pass through
 * showCard.
 */
#include "features/payments/exchange/QVX_ExchangeController.h"

#include "features/payments/Acceptance.h"
#include "service/api/MinePageApi.h"
#include "service/models/Mapper.h"

namespace fenniq {

QVX_ExchangeController::QVX_ExchangeController(Context &context)
    : TransactionController(context, "Payments/ExchangePage")
{
}

void QVX_ExchangeController::setCode(const QString &code)
{
    // Writing the same text back must not drop the card that is already shown.
    if (code == m_code)
        return;
    m_code = code;
    // The card belongs to the old code. Were it kept, the next press would redeem a code that was
    // not looked up.
    m_card = {};
    emit changed();
}

bool QVX_ExchangeController::isRedeemed() const
{
    // Only a whole 0, or no value at all, leaves a code to redeem: "0" and null do not.
    const QJsonValue redeemed = m_card["is_exchange"];
    // With no card the look-up gives Undefined, so the result is false and commitAction may go on.
    // A card with 0 or false is also still open, while one with 1 counts as redeemed.
    const bool isZero = wholeNumber(redeemed) == 0 || redeemed == QJsonValue(false);
    return !redeemed.isUndefined() && !isZero;
}

void QVX_ExchangeController::commitAction()
{
    if (isRedeemed())
        return;
    if (m_code.isEmpty())
        showToast(ToastKind::Error, "请填写兑换码。");
    else if (hasCard())
        requestExchange();
    else
        requestCodeInfo();
}

void QVX_ExchangeController::requestCodeInfo()
{
    transact(MinePageApi::ExchangeInfo(m_code.trimmed()),
             std::bind_front(&QVX_ExchangeController::showCard, this), Hud{"验证中..."});
}

void QVX_ExchangeController::requestExchange()
{
    const auto completion = [this](const Answer &answer) {
        // On success showCard has already replaced the card, so the title below comes from the
        // exchange's own answer.
        if (!showCard(answer))
            return;
        showToast(ToastKind::Success, cardTitle().isEmpty() ? "兑换成功" : cardTitle());
        // Cleared directly, because setCode would also remove the card, which is to stay on screen
        // after the exchange.
        m_code.clear();
        emit changed();
    };
    transact(MinePageApi::ExchangeVIP(m_code.trimmed()), completion, Hud{"兑换中..."});
}

bool QVX_ExchangeController::showCard(const Answer &answer)
{
    if (answer.ok() && answer.data.isObject()) {
        m_card = answer.data;
        emit changed();
        return true;
    }
    // A transport failure gets no message here, as in acceptOrToast; just a refusal by the service
    // is shown.
    if (!answer.failed() && !answer.accepted())
        context().hud.flash(this, PJProgressHUD::Text, refusalText(answer));
    return false;
}

} // namespace fenniq
