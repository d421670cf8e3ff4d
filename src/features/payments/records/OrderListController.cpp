/*
 * Lists either VIP orders or coin orders, with the same row layout for both. The kind given to the
 * constructor picks the request, the title function and the reader, and the remaining roles come
 * from one template that relies on the fields both order models share.
 */
#include "features/payments/records/OrderListController.h"

#include "service/api/MinePageApi.h"
#include "service/models/PaymentModels.h"

namespace fenniq {
namespace {

// The values 0, 1 and 2 are compared directly with the status the service sends, so the order of
// the names matters.
enum OrderStatus { Unpaid, Paid, Cancelled };

constexpr int kPageSize = 20;

// The title is the one role that differs between the models; passing its function also lets the
// compiler deduce the order type.
template <typename Order>
Roles<Order> orderRoles(QString (*titleOf)(const Order &))
{
    const auto payment = [](const Order &order) -> QString {
        // Each missing part has its own default, so an order with neither reads "支付宝：0元".
        return order.payment_name.value_or("支付宝") + "：" + order.real_amount.value_or("0") + "元";
    };
    const auto status = [](const Order &order) {
        // A status other than Paid or Cancelled falls through to the text for an unpaid order.
        return order.status == Paid ? "已支付" : order.status == Cancelled ? "已取消" : "待支付";
    };
    const auto colour = [](const Order &order) {
        return order.status == Paid     ? QColor(53, 188, 203)
               : order.status == Unpaid ? QColor(238, 192, 160)
                                        : QColor(185, 93, 85);
    };
    return {{"title", titleOf},
            {"payment", payment},
            {"time", &Order::created_at},
            {"orderNumber", &Order::trade_no},
            {"status", status},
            {"statusColor", colour},
            {"offersHelp", [](const Order &order) { return order.status != Unpaid; }}};
}

QString planTitle(const VIPOrderModel &order)
{
    return order.vip_title.value_or("未知项目");
}

QString packageTitle(const CoinOrderModel &order)
{
    return QString("购买金币：%1").arg(order.coins.value_or(0));
}

} // namespace

// Request, title and reader must name the same order model within a branch, since the row type of
// the list follows from them.
OrderListController::OrderListController(Context &context, Kind kind)
    : RecordsController(context, "Payments/OrderList")
{
    // A state or a count counts only as a whole number, and the rest only as texts: anything else is absent.
    if (kind == Kind::Vip)
        setList({.request = MinePageApi::BuyVIPRecs, .pageSize = kPageSize}, orderRoles(planTitle),
                [](const QJsonValue &order) { return exactFromJson<VIPOrderModel>(order, Misfit::Absent); });
    else
        setList({.request = MinePageApi::BuyCoinRecs, .pageSize = kPageSize}, orderRoles(packageTitle),
                [](const QJsonValue &order) { return exactFromJson<CoinOrderModel>(order, Misfit::Absent); });
}

void OrderListController::copyAction(const QString &orderNumber)
{
    // The row's line goes without its "订单号：", unless there is nothing after it.
    services().platform.clipboard->setText(orderNumber.isEmpty() ? "订单号：" : orderNumber);
    showToast(ToastKind::Success, "单号已复制");
}

} // namespace fenniq
