#include "features/payments/records/QVX_CoinHisController.h"

#include "service/api/FindPageApi.h"

namespace fenniq {
namespace {

// Each column shows a whole number; without one it shows what a new row shows.
RecordsController::Columns transferColumns(const QJsonObject &record)
{
    const auto whole = [&](const char *key) -> std::optional<QString> {
        if (const auto number = wholeNumber(record[key]))
            return QString::number(*number);
        return std::nullopt;
    };
    const auto amount = whole("amount");
    return {whole("updated_at").value_or("2008/8/8"), amount ? "-" + *amount : "0.00",
            labelled("+", whole("coins"))};
}

} // namespace

QVX_CoinHisController::QVX_CoinHisController(Context &context)
    : RecordsController(context, "Payments/TransferRecordsPage")
{
    setTable(withdrawalPaging(FindPageApi::WDCoinRecs), transferColumns);
}

} // namespace fenniq
