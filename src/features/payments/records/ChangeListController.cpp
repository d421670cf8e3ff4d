/*
 * Lists the changes of one balance, with the Currency choosing the type to request, the unit
 * behind each figure and the text for an empty list. Each record passes through a strict reader
 * and then through the roles that build its row.
 */
#include "features/payments/records/ChangeListController.h"

#include "features/payments/Amounts.h"
#include "service/api/UploadPageApi.h"
#include "service/models/PaymentModels.h"

namespace fenniq {
namespace {

bool isGain(const ChangeRec &change)
{
    // The sign comes from comparing the balances, not from the amount: "100" to "80" is a loss,
    // and an unchanged balance counts as a gain.
    return readAmount(change.after_amount.value_or("0")) >= readAmount(change.before_amount.value_or("0"));
}

Roles<ChangeRec> changeRoles(const QString &unit)
{
    // The unit is captured by value because the roles run long after the constructor's arguments
    // are gone.
    const auto amount = [unit](const ChangeRec &change) {
        return (isGain(change) ? "+" : "-") + change.amount.value_or(QString()) + unit;
    };
    const auto balance = [unit](const ChangeRec &change) {
        return labelled("余额", change.after_amount.value_or("0"), unit);
    };
    return {{"title", &ChangeRec::type_text},
            {"time", &ChangeRec::created_at},
            {"gain", isGain},
            {"amount", amount},
            {"balance", balance}};
}

} // namespace

ChangeListController::ChangeListController(Context &context, const Currency &currency)
    : RecordsController(context, "Payments/ChangeList")
    , m_emptyText(currency.emptyText)
{
    // Only the type is copied into the request, so later pages don't depend on the currency
    // reference.
    const auto request = [type = currency.currency_type](int page, int pageSize) {
        return UploadPageApi::ChangeRec(page, pageSize, type);
    };
    // The figures are texts, and a page with a record in another shape is dropped whole.
    setList({.request = request, .end = Paging::End::Never, .misread = Paging::Misread::DropPage},
            changeRoles(currency.unit),
            [](const QJsonValue &change) { return exactFromJson<ChangeRec>(change, Misfit::Fails); });
}

} // namespace fenniq
