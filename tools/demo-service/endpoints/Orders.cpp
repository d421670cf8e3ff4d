// VIP plans and coin packages, their orders, and the sample checkout page that settles them.

#include "demo-service/Site.h"
#include "demo-service/world/Records.h"

#include <QRandomGenerator>

namespace fenniq::demo {
namespace {

// Sells VIP plans and coin packages: the list endpoints show products with their payment ways,
// placeOrder turns a choice into an Order, and the checkout page pays or cancels it. Orders of all
// accounts share one list in the World. Coin payments are charged and settled while the order is
// placed; the other ways leave it unpaid until the checkout form is posted. Both routes credit the
// buyer through settle(), which must run once per order.
struct Product {
    qint64 id;
    QString title;
    int price; ///< In yuan.
    // Falls back to the price, so a product without a discount, such as the day card at 3, shows
    // the same figure twice.
    int listPrice = price;
    int coins = 0; ///< What a package gives.
    int days = 0;  ///< What a plan gives.
    int period = 0;

    // The days alone tell a plan from a package; settle(), orderRecord() and the offered ways
    // depend on it.
    bool isPlan() const { return days > 0; }
    // The same rate at which packages give coins: a plan for 30 yuan costs 300 coins.
    int coinPrice() const { return price * 10; }
};

// Channel ids must be unique across all ways, because placeOrder finds the way from the channel id
// alone.
struct Way {
    qint64 type;
    QString name;
    int colour;
    QString glyph; ///< Of the icon font.
    QMap<qint64, QString> channels;
};

// Holds copies of the product and the way's name, since packages() builds a temporary list that is
// gone once the order has been placed.
struct Order {
    enum Status { Unpaid, Paid, Cancelled };

    // "DEMO" and 15 digits. The random 64-bit value is shifted right by 16, which leaves 48 bits,
    // at most 281474976710655; shorter values are padded with zeros.
    QString number;
    QString buyerCode;
    Product product;
    QString wayName;
    QDateTime time = QDateTime::currentDateTimeUtc();
    // Leaves Unpaid once, for Paid or Cancelled, and doesn't change after that.
    Status status = Unpaid;
};

struct Orders {
    QList<Order> all; ///< Newest first.
};

constexpr qint64 coinWay = 4;
// A value of Product::period, not a number of days. It makes planRecord show a word for the
// length, while settle() still adds the plan's 36500 days.
constexpr int forEver = 5;
constexpr auto checkoutPath = "/pages/checkout";

const QList<Product> plans{
    {.id = 1, .title = "月卡会员", .price = 30, .listPrice = 50, .days = 30, .period = 2},
    {.id = 2, .title = "季卡会员", .price = 78, .listPrice = 150, .days = 90, .period = 3},
    {.id = 3, .title = "年卡会员", .price = 198, .listPrice = 600, .days = 365, .period = 4},
    {.id = 4, .title = "永久会员", .price = 398, .listPrice = 999, .days = 36500, .period = forEver},
    {.id = 5, .title = "体验日卡", .price = 3, .days = 1, .period = 1}};

const QList<Way> ways{{1, "示例钱包", 4, "wallet", {{11, "快捷支付"}, {12, "扫码支付"}, {13, "备用通道"}}},
                      {2, "示例银行卡", 6, "credit-card", {{21, "储蓄卡"}, {22, "信用卡"}}},
                      {coinWay, "金币支付", 1, "star-circle", {{41, "金币余额"}}}};

QList<Product> packages()
{
    QList<Product> list;
    // The id comes from the price, so it stays the same although the list is built anew for each
    // request: 6 yuan gives id 106 and 60 coins.
    for (const int price : {6, 18, 30, 68, 128, 328})
        list.append({.id = 100 + price,
                     .title = QString("%1金币").arg(price * 10),
                     .price = price,
                     .coins = price * 10});
    return list;
}

QList<Way> waysFor(const Product &product)
{
    QList<Way> offered = ways;
    // Coins can't be bought with coins, so packages lose that way, both in the list shown and in
    // placeOrder's check.
    offered.removeIf([&](const Way &way) { return way.type == coinWay && !product.isPlan(); });
    return offered;
}

QJsonArray paymentList(const World &world, const Product &product)
{
    return jsonList(waysFor(product), [&](const Way &way) {
        const auto channel = [&](qint64 id) { return QJsonObject{{"id", id}, {"name", way.channels[id]}}; };
        return QJsonObject{{"pay_type", way.type},
                           {"name", way.name},
                           {"img", world.urls.icon(way.colour, way.glyph)},
                           {"pay_list", jsonList(way.channels.keys(), channel)}};
    });
}

QJsonObject planRecord(const World &world, const Product &plan)
{
    const auto feature = [](const char *type, const char *caption) {
        return QJsonObject{{"type", type}, {"video", caption}};
    };
    QJsonArray features{feature("video", "会员视频"), feature("comment", "更多评论"),
                        feature("user", "尊贵标识"), feature("help", "专属客服")};
    // The year card, with exactly 365 days, is the first to get this feature; the permanent plan
    // has it too.
    if (plan.days >= 365)
        features.append(feature("agent", "推广加成"));
    // "price" is the list price for comparison, and "true_price" is what the order charges.
    return {{"id", plan.id},
            {"title", plan.title},
            {"day", plan.period == forEver ? "永久" : QString("%1天").arg(plan.days)},
            {"color", plan.period},
            {"price", plan.listPrice},
            {"true_price", plan.price},
            {"coins", plan.coinPrice()},
            {"jdata", QJsonObject{{"feature", features}}},
            {"payment", paymentList(world, plan)}};
}

// The amount is the price in yuan with two decimals, 30 as "30.00", even for an order that was
// paid in coins.
QJsonObject orderRecord(const Order &order)
{
    QJsonObject record{{"trade_no", order.number},
                       {"payment_name", order.wayName},
                       {"real_amount", QString::number(order.product.price, 'f', 2)},
                       {"status", order.status},
                       {"created_at", serverTime(order.time)}};
    if (order.product.isPlan())
        record["vip_title"] = order.product.title;
    else
        record["coins"] = order.product.coins;
    return record;
}

// Expects an unpaid order whose buyer exists. It gives the goods but takes no payment: placeOrder
// has already charged the coins when that way was chosen.
void settle(World &world, Order &order)
{
    Account &buyer = *world.account(order.buyerCode);
    order.status = Order::Paid;
    // Days add up, so 30 bought with 10 left makes 40.
    if (order.product.isPlan())
        buyer.vipDays += order.product.days;
    else
        buyer.changeCoins(order.product.coins, "购买金币");
}

// Each refuse() has to leave the handler, as the code below it uses the iterators without another
// check.
QJsonValue placeOrder(Call &call, const QList<Product> &products, const QString &idName)
{
    const auto product = std::ranges::find(products, call.integer(idName), &Product::id);
    if (product == products.end())
        refuse("商品不存在");
    // Kept in a variable because the iterator found below points into it.
    const QList<Way> offered = waysFor(*product);
    const auto way = std::ranges::find_if(
        offered, [&](const Way &candidate) { return candidate.channels.contains(call.integer("pay_id")); });
    // A plan's request must name the way that the channel belongs to; for a package the pay_type
    // isn't compared.
    if (way == offered.end() || (product->isPlan() && way->type != call.integer("pay_type")))
        refuse("支付通道不存在");

    // The number alone opens the checkout page, so it can't be guessed.
    Order order{QString("DEMO%1").arg(QRandomGenerator::global()->generate64() >> 16, 15, 10, QChar(u'0')),
                call.me().code, *product, way->name};
    // The charge comes first. If the balance is too low, the request ends here with no order
    // stored and no days given.
    if (way->type == coinWay) {
        if (!call.me().changeCoins(-product->coinPrice(), "金币购买会员"))
            refuse("金币余额不足");
        settle(call.world, order);
    }
    // An order paid in coins is stored as paid, so its link opens the result instead of the form.
    call.world.state<Orders>().all.prepend(order);
    return QJsonObject{{"jump", "y"},
                       {"link", call.world.urls.api + checkoutPath + "?order=" + order.number}};
}

QJsonValue listOrders(bool ofPlans, Call &call)
{
    // A copy, so that the filter leaves the shared list with everybody's orders as it is.
    QList<Order> orders = call.world.state<Orders>().all;
    orders.removeIf([&](const Order &order) {
        return order.buyerCode != call.me().code || order.product.isPlan() != ofPlans;
    });
    return call.page(orders, orderRecord);
}

// Serves both the page and the form posted from it. The order number is the one key; the buyer
// comes from the order, not from the request.
Reply checkout(World &world, const Received &request)
{
    // By reference, since the new status has to reach the stored order.
    QList<Order> &orders = world.state<Orders>().all;
    const auto order = std::ranges::find(orders, request.parameters["order"].toString(), &Order::number);
    if (order == orders.end())
        return Reply::error(404);
    // A form sent twice finds the order no longer unpaid, so it credits nothing again and just
    // shows the result. Any action other than "pay" cancels.
    if (request.method == "POST" && order->status == Order::Unpaid) {
        if (request.parameters["action"] == "pay")
            settle(world, *order);
        else
            order->status = Order::Cancelled;
    }

    // One arg() call with all four values fills the places in a single pass, so a percent sign
    // inside a value isn't taken for a place.
    QString body =
        QString("<p>这是演示服务的收银台，不会产生任何真实费用。</p><section><h2>%1 · ¥%2</h2>"
                "<p>%3</p><p>订单号：%4</p></section>")
            .arg(order->product.title, QString::number(order->product.price), order->wayName, order->number);
    // Checked after the post was handled, so a settled order shows its result in the same reply.
    if (order->status == Order::Unpaid) {
        body +=
            QString(
                R"(<form method="post" action="%1"><input type="hidden" name="order" value="%2">)"
                R"(<button name="action" value="pay">模拟支付成功</button>)"
                R"(<button name="action" value="cancel" style="background: #ffffff20">取消订单</button></form>)")
                .arg(checkoutPath, order->number);
    } else {
        body += QString("<section><h2>订单%1</h2><p>请回到 Fenniq，在充值记录里查看。</p></section>")
                    .arg(order->status == Order::Paid ? "已支付" : "已取消");
    }
    return htmlPage("示例收银台", body);
}

} // namespace

void installOrders(Site &site)
{
    // Passes the World by reference wrapper, as bind_front would otherwise copy it.
    site.api("/app/api/vip/lists", [](Call &call) {
        return QJsonObject{{"plans", jsonList(plans, std::bind_front(planRecord, std::cref(call.world)))}};
    });
    site.api("/app/api/coins/lists", [](Call &call) {
        return jsonList(packages(), [&](const Product &package) {
            return QJsonObject{{"id", package.id},
                               {"coins", package.coins},
                               {"price", package.listPrice},
                               {"real_price", package.price},
                               {"payment", paymentList(call.world, package)}};
        });
    });
    site.api("/app/api/vip/buyvip", [](Call &call) { return placeOrder(call, plans, "vip_id"); });
    site.api("/app/api/coins/buycoins", [](Call &call) { return placeOrder(call, packages(), "coin_id"); });
    site.api("/app/api/log/viporder", std::bind_front(listOrders, true));
    site.api("/app/api/log/coins", std::bind_front(listOrders, false));
    // A raw handler gets no Call, so it fetches the World itself; that temporary lives until
    // checkout() has returned. The site must outlive the handler.
    site.raw(Host::Api, checkoutPath,
             [&site](const Received &request) { return checkout(*site.world(), request); });
}

} // namespace fenniq::demo
