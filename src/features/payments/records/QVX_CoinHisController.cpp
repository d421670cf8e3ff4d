#include "features/payments/records/QVX_CoinHisController.h"

#include "service/api/FindPageApi.h"

namespace fenniq {
namespace {

RecordsController::Columns transferColumns(const QJsonObject &record)
{
    return {fromJson<QString>(record["updated_at"]).value_or(QString()),
            labelled("-", fromJson<QString>(record["amount"])),
            labelled("+", fromJson<QString>(record["coins"]))};
}

} // namespace

QVX_CoinHisController::QVX_CoinHisController(Context &context)
    : RecordsController(context, "Payments/TransferRecordsPage")
{
    setTable(withdrawalPaging(FindPageApi::WDCoinRecs), transferColumns);
}

} // namespace fenniq
