#include "features/payments/records/QVX_CoinUseRecsController.h"

#include "service/api/MinePageApi.h"

namespace fenniq {
namespace {

RecordsController::Columns coinUseColumns(const QJsonObject &record)
{
    static const QHash<qint64, QString> uses{
        {1, "购买金币"},   {2, "金币购买会员"}, {3, "后台处理"},  {5, "余额转金币"}, {7, "购买原味"},
        {8, "评论送金币"}, {9, "原味商品推广"}, {10, "视频购买"}, {11, "视频售卖"},  {12, "私聊扣金币"}};
    // A kind that is missing, no whole number or unknown leaves the row as a new one shows it.
    return {uses.value(wholeNumber(record["coin_type"]).value_or(0), "慈善事业"),
            fromJson<QString>(record["amount"]).value_or("0"),
            fromJson<QString>(record["amount_log"]).value_or("0")};
}

} // namespace

QVX_CoinUseRecsController::QVX_CoinUseRecsController(Context &context)
    : RecordsController(context, "Payments/CoinUsePage")
{
    setTable({.request = MinePageApi::CoinsDeail, .pageSize = 20, .end = Paging::End::Never}, coinUseColumns);
}

} // namespace fenniq
