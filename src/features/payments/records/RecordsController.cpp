/*
 * Holds what the record pages share: a three-column table built on the general list, paging that
 * reports refusals as toasts, the way to customer service, and the joining of labels with optional
 * values.
 */
#include "features/payments/records/RecordsController.h"

#include "features/payments/Acceptance.h"
#include "service/CustomerService.h"

namespace fenniq {

void RecordsController::setTable(Paging paging, Columns (*columnsOf)(const QJsonObject &))
{
    // Each role calls columnsOf again and keeps one text, so a row may run it three times; it
    // should have no side effects.
    const auto column = [columnsOf](size_t index) {
        return [columnsOf, index](const QJsonObject &record) { return columnsOf(record)[index]; };
    };
    setList<QJsonObject>(std::move(paging),
                         {{"first", column(0)}, {"second", column(1)}, {"third", column(2)}});
}

Paging RecordsController::withdrawalPaging(Request (*request)(qint64, qint64))
{
    return {.request = request,
            .onAnswer = [this](const Answer &answer, int) { acceptOrToast(answer, context().toasts); }};
}

void RecordsController::openCustomerService(const QString &fromPage)
{
    if (const auto address = customerServiceAddress(services(), fromPage))
        navigator().push(route::Web{*address, "在线客服"});
}

QString labelled(const QString &before, const std::optional<QString> &value, const QString &after)
{
    // Only a missing value gives a blank; an empty text still gets its label.
    return value ? before + *value + after : QString();
}

} // namespace fenniq
