/*
 * Takes an order from the choice of a payment way to the opened pay link. Selecting a way fills
 * the list of its channels; gopay then checks the coins and the bound phone before createOrder
 * sends the request that the Goods supply. handleOrder reads the answer, and for a usable link it
 * replaces the sheet with the waiting page. While a request is under way the selection is frozen,
 * so the sheet keeps showing what was ordered.
 */
#include "features/payments/purchase/PaySheet.h"

#include "features/payments/Acceptance.h"
#include "features/payments/purchase/QVX_WaitChargeController.h"
#include "service/api/MinePageApi.h"
#include "service/models/Mapper.h"
#include "ui/alerts/QVX_KMAlert.h"

namespace fenniq {
namespace {

constexpr qint64 kCoinWay = 4;
// A bound number shorter than this, an empty one included, makes gopay suggest a login first.
constexpr qsizetype kPhoneLength = 11;
constexpr auto kTryAnotherWay = "亲～请您换个支付方式呢";

} // namespace

Goods Goods::plan(const VIPItemModel &plan)
{
    // The plan's id is bound as the first argument, so order(7, 2) for plan 5 calls GoBuyVip(5, 7,
    // 2).
    return {.title = plan.title.value_or(QString()),
            .coinPrice = plan.coins.value_or(0),
            .payment = plan.payment.value_or(QList<PaymentModel>()),
            .order = std::bind_front(MinePageApi::GoBuyVip, plan.id.value_or(0))};
}

Goods Goods::package(const CoinItemModel &package)
{
    return {.title = QString("%1金币").arg(package.coins.value_or(0)),
            .isPackage = true,
            .coinPrice = package.coins.value_or(0),
            .payment = package.payment.value_or(QList<PaymentModel>()),
            .order = [id = package.id.value_or(0)](qint64 pay_id, qint64) {
                // A package's order needs no pay_type, so the second parameter is there only to
                // fit the signature shared with plans. The id is captured by value and does not
                // depend on the model.
                return MinePageApi::GoBuyCoin(id, pay_id);
            }};
}

void PaySheet::show(Context &context, const Goods &goods)
{
    // Goods without a payment way are turned away here, so a sheet opened through show() has a
    // first row to select.
    if (goods.payment.isEmpty())
        context.toasts.showToast(ToastKind::Error, "当前项目暂时无法支付");
    else
        context.navigator.popup<PaySheet>(goods);
}

PaySheet::PaySheet(Context &context, const Goods &goods)
    : TransactionController(context, "Payments/PaySheetView")
    , m_goods(goods)
    , m_paymentArr({{"name", &PaymentModel::name},
                    {"img", &PaymentModel::img},
                    {"tip", [this](const PaymentModel &way) { return tipOf(way); }}})
{
    // The ways must be in the list before selectWay looks row 0 up. m_selRow starts at -1, so row
    // 0 is not mistaken for the current choice and its channels get loaded.
    m_paymentArr.setItems(goods.payment);
    selectWay(0);
}

QString PaySheet::tipOf(const PaymentModel &way) const
{
    // For a price of 100 and a balance of 30 the coin way reads "支付金币100，当前余额30".
    if (way.pay_type == kCoinWay)
        return QString("支付金币%1，当前余额%2").arg(m_goods.coinPrice).arg(balance());
    return "（请严格按照页面提示进行支付）";
}

void PaySheet::selectWay(int row)
{
    const PaymentModel *way = m_paymentArr.at(row);
    // Tapping the selected way again changes nothing, so the channel picked for it is kept.
    if (!way || row == m_selRow || isBusy())
        return;
    m_selRow = row;
    // The old index belonged to another way's channels, so the choice returns to the first one.
    m_selItem = 0;
    m_pays.setItems(way->pay_list.value_or(QList<PayDetail>()));
    emit selectionChanged();
}

void PaySheet::selectChannel(int item)
{
    if (!m_pays.at(item) || isBusy())
        return;
    m_selItem = item;
    emit selectionChanged();
}

void PaySheet::gopay()
{
    const PaymentModel *way = m_paymentArr.at(m_selRow);
    if (!way || isBusy() || !isShown())
        return;
    // Only the coin way is held against the balance. When the coins suffice, it still goes through
    // the phone check below.
    if (way->pay_type == kCoinWay && !services().session.checkCoins(m_goods.coinPrice))
        offerCoins();
    else if (services().userModel.user().bind_mobile.value_or(QString()).size() < kPhoneLength)
        suggestLogin(*way);
    else
        createOrder(*way);
}

void PaySheet::offerCoins()
{
    // The question outlives this sheet, so the page under it asks.
    Navigator *pages = &navigator();
    // Closing comes before visiblePage() is asked, since the sheet itself must not own the
    // question. The handlers capture `pages` and not `this`, because they run after the sheet is
    // closed.
    close();
    QVX_KMAlert::show(
        pages->stack()->visiblePage(),
        {.title = "金币不足",
         .summary = "你的金币余额不足，请购买金币或邀请好友注册获取免费VIP，立即解锁极致影音体验！",
         .leftTitle = "立即分享",
         .rightTitle = "购买金币",
         .leftHandler = [pages] { pages->push(route::ShareProfit{}); },
         .rightHandler = [pages] { pages->push(route::Wallet{}); }});
}

// Login is advised, not required: the left button goes on to the order. Its handler copies `way`,
// because it runs after this call has returned and must not rely on the reference.
void PaySheet::suggestLogin(const PaymentModel &way)
{
    const auto login = [this] {
        close();
        navigator().push(route::Login{});
    };
    QVX_KMAlert::show(this, {.title = "温馨提示",
                             .summary = "为了保护您的权益，充值前建议先登录或者在设置绑定！",
                             .leftTitle = "继续充值",
                             .rightTitle = "登录",
                             .leftHandler = [this, way] { createOrder(way); },
                             .rightHandler = login});
}

void PaySheet::createOrder(const PaymentModel &way)
{
    // A way that names no channels at all leaves the choice to the service.
    if (way.pay_list && way.pay_list->isEmpty())
        return showToast(ToastKind::Success, "当前套餐暂无通道");
    // No channel is found when the way has no pay_list, and the order then carries the channel id
    // 0. A list that is present but empty has already stopped above.
    const PayDetail *channel = m_pays.at(m_selItem);
    transact(m_goods.order(channel ? channel->id.value_or(0) : 0, way.pay_type.value_or(0)),
             std::bind_front(&PaySheet::handleOrder, this), Hud{"获取支付信息..."});
}

void PaySheet::handleOrder(const Answer &answer)
{
    // The order of these tests matters. A failed transport has no answer to read, and an accepted
    // answer whose data is a string carries a message to show instead of an order. What is left
    // must be an object before "link" and "jump" are read.
    if (answer.failed())
        return showToast(ToastKind::Error, kTryAnotherWay);
    if (answer.ok() && answer.data.isString())
        return showToast(ToastKind::Error, shownText(answer.data.toString()));
    if (!answer.ok() || !answer.data.isObject())
        return showToast(ToastKind::Error, refusalText(answer));
    if (!answer.data["link"].isString())
        return;
    // A link with "jump" set to "n", or without "jump", is not opened; the sheet stays so that the
    // user can pick another way.
    if (answer.data["jump"] != "y")
        return showToast(ToastKind::Error, kTryAnotherWay);

    // The waiting page takes the sheet's place before the browser is opened, so it is already
    // there when the user comes back from paying.
    close();
    navigator().pushAtOnce<QVX_WaitChargeController>();
    openPayLink(answer.data["link"].toString());
}

void PaySheet::openPayLink(const QString &link)
{
    // The link comes from the service, so it must pass as a web address before the browser gets
    // it. The two failures have their own messages.
    if (!Address::web(link))
        showToast(ToastKind::Error, "链接丢失");
    else if (!services().platform.browser->open(link))
        showToast(ToastKind::Error, "链接无法打开");
}

} // namespace fenniq
