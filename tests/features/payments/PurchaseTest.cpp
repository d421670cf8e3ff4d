/*
 * Walks through buying against the demo service: plans, coin packages and redeem codes, from the
 * tap on a page to the order in the records. A test sets up the user in `service.world()`, starts
 * the app, taps items by their visible text, and then compares what is shown with what the service
 * received through `sent` and `service.count`. A fault has to be queued for its path before the
 * tap that sends the request, since `once` is spent on the next one. Checkout links that the app
 * opens are collected in `app.browsed`, and `payInBrowser` plays the browser's part by posting the
 * form behind the last of them.
 */
#include "PaymentsJourney.h"
#include "core/Text.h"
#include "features/payments/purchase/PaySheet.h"
#include "features/payments/purchase/QVX_MyWalletControlller.h"
#include "features/payments/purchase/QVX_VIPCenterController.h"
#include "features/payments/purchase/QVX_WaitChargeController.h"
#include "features/promotion/share/QVX_ShareProfitController.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace fenniq::test {
namespace {

const QString kPlans = "/app/api/vip/lists";
const QString kBuyVip = "/app/api/vip/buyvip";
const QString kBuyCoins = "/app/api/coins/buycoins";

// Sets the phone but leaves the app unstarted, so that a test can still change the user's coins or
// phone before the app first asks for them.
class Purchase : public PaymentsJourney {
protected:
    void SetUp() override { service.world()->me().phone = "13800138000"; }

    // Starts the app itself, so changes to the user come before this call and a test calls it
    // once.
    void openPlanSheet()
    {
        app.start();
        app.navigator().push(route::VipCentre{});
        app.tap("立即开通");
    }

    /// Presses the pay button of the checkout page that the app opened last.
    void payInBrowser()
    {
        // Needs a link to have been opened already, as `last()` may not be called on an empty
        // list.
        const QUrl link(app.browsed.last());
        // The link's query moves into the form's body: a link ending in `?a=1` is posted to
        // without its query, with the body `a=1&action=pay`.
        QNetworkRequest form(link.adjusted(QUrl::RemoveQuery));
        form.setHeader(QNetworkRequest::ContentTypeHeader, Request::kForm);
        QNetworkAccessManager browser;
        // The reply belongs to `browser` and goes with it at the end of the function, so it is
        // read before that.
        QNetworkReply *reply = browser.post(form, link.query().toUtf8() + "&action=pay");
        ASSERT_SOON(reply->isFinished());
        EXPECT_TRUE(reply->readAll().contains("订单已支付"));
    }
};

// A channel is first chosen under one way and then another under the bank card; the order must
// carry the second pair, 22 and 2, with nothing left over from the first choice.
TEST_F(Purchase, APlanIsBoughtThroughToTheRecords)
{
    app.start();
    app.navigator().push(route::VipCentre{});
    ASSERT_SOON(app.shows("/月") && app.shows("金币支付300金币") && app.shows("30天无限观影")
                && app.shows("永久有效"));
    app.screenshot("vip");
    // The discount line belongs to the chosen plan, so it has to go with the day card and come
    // back with the season card.
    app.tap("体验日卡");
    ASSERT_SOON(app.shows("/日") && !app.showsTextContaining("限时折扣"));
    app.tap("季卡会员");
    ASSERT_SOON(app.shows("季卡会员  限时折扣"));
    app.tap("立即开通");
    app.tap("通道3");
    app.screenshot("pay-sheet");
    app.tap("示例银行卡");
    app.tap("通道2");
    app.tap("立即支付");
    ASSERT_SOON(app.top<QVX_WaitChargeController>() && !app.navigator().find<PaySheet>());
    EXPECT_EQ(sent(kBuyVip), (QJsonObject{{"vip_id", 2}, {"pay_id", 22}, {"pay_type", 2}}));
    app.screenshot("waiting");

    payInBrowser();
    // Paying the same order a second time must not add its days again: they stay at 90 instead of
    // reaching 180.
    payInBrowser();
    EXPECT_EQ(service.world()->me().vipDays, 90);
    app.tap("查看充值记录");
    ASSERT_SOON(app.shows("已支付") && app.shows("示例银行卡：78.00元"));
    app.screenshot("orders");
    app.tap("复制单号");
    // The last opened link is still the checkout page, and its query ends with the order number,
    // so the copied text can be checked without knowing the number beforehand.
    EXPECT_TRUE(app.browsed.last().endsWith("=" + app.clipboard));
    app.tap("back");
    app.tap("返回个人中心");
    // The button leads past the plan page as well, down to the root page.
    EXPECT_EQ(app.navigator().stack()->pages().size(), 1);
}

// A user without a phone is reminded before paying. Going to log in closes the sheet, and choosing
// to continue sends the order that the reminder held back.
TEST_F(Purchase, CoinsAreBoughtWithoutAPhoneAfterTheReminder)
{
    service.world()->me().phone.clear();
    app.start();
    app.navigator().push(route::Wallet{});
    ASSERT_SOON(app.shows("100") && app.shows("售价：18") && app.shows("温馨提示"));
    app.screenshot("wallet");
    app.tap("180金币");
    app.screenshot("coin-sheet");
    app.tap("立即支付");
    app.tap("登录");
    ASSERT_SOON(app.shows("获取验证码") && !app.navigator().find<PaySheet>());
    app.navigator().back();
    app.tap("300金币");
    app.tap("立即支付");
    // Counted while the reminder is up: pressing pay alone must not have placed an order.
    EXPECT_EQ(service.count(kBuyCoins), 0);
    app.tap("继续充值");
    app.tap("查看充值记录");
    EXPECT_EQ(sent(kBuyCoins), (QJsonObject{{"coin_id", 130}, {"pay_id", 11}}));
    ASSERT_SOON(app.shows("暂无充值，期待您的支持～"));
    // The records open on the plans, where this user has none; the coin order is on the other tab.
    app.tap("金币");
    ASSERT_SOON(app.shows("购买金币：300") && app.shows("待支付"));
    EXPECT_FALSE(app.shows("联系客服"));

    payInBrowser();
    // Two steps back, from the records over the waiting page to the wallet, which must then show
    // 100 + 300 = 400 coins.
    app.navigator().back();
    app.navigator().back();
    ASSERT_SOON(app.shows("400"));
    app.tap("账单");
    ASSERT_SOON(app.shows("+300金币") && app.shows("余额400金币"));
    app.screenshot("bills");
}

// One coin short of the price of 300, so the balance check is tried right at its limit. Both ways
// out of the notice are taken, and neither may send an order.
TEST_F(Purchase, TooFewCoinsLeadToSharingOrTheWallet)
{
    service.world()->me().coins = 299;
    openPlanSheet();
    app.tap("支付金币300，当前余额299");
    app.tap("立即支付");
    ASSERT_SOON(app.shows("金币不足") && !app.shows("再想想"));
    app.tap("立即分享");
    ASSERT_SOON(app.top<QVX_ShareProfitController>());

    app.tap("back");
    app.tap("立即开通");
    app.tap("金币支付");
    app.tap("立即支付");
    app.tap("购买金币");
    ASSERT_SOON(app.top<QVX_MyWalletControlller>());
    EXPECT_EQ(service.count(kBuyVip), 0);
}

TEST_F(Purchase, ANewMembershipCountsOnReturnAndIsAnnouncedOnTheAccountTab)
{
    openPlanSheet();
    int announced = 0;
    // Declared after `announced`, so it is destroyed first and takes the connection with it before
    // the counter that the lambda refers to is gone.
    const QObject listener;
    QObject::connect(&app.services().session, &Session::kUserLoginSuccessfully, &listener,
                     [&] { ++announced; });
    app.tap("立即支付");
    ASSERT_SOON(app.top<QVX_WaitChargeController>());
    payInBrowser();
    app.tap("返回个人中心");
    // The user is loaded again on return, yet the login signal waits until the account tab is
    // opened, and is then sent once.
    ASSERT_SOON(app.services().userModel.user().is_vip == "y");
    EXPECT_EQ(announced, 0) << "The video that was paid for must stay on screen.";
    app.tap("我的");
    ASSERT_SOON(announced == 1);
}

TEST_F(Purchase, ADoubleTapUnderASlowAnswerPaysOnce)
{
    service.world()->me().coins = 600;
    openPlanSheet();
    service.faults().once(kBuyVip, Fault::hold());
    app.tap("金币支付");
    app.doubleTap("立即支付");
    // Waits for more than zero requests instead of exactly one, so that a second one would show up
    // in the count below.
    ASSERT_SOON(service.count(kBuyVip) > 0 && app.shows("获取支付信息..."));
    service.faults().release();
    ASSERT_SOON(app.top<QVX_WaitChargeController>());
    EXPECT_EQ(service.count(kBuyVip), 1);
    // 600 - 300 = 300; a second payment would have left 0.
    EXPECT_EQ(service.world()->me().coins, 300);
}

// The sheet is opened once and its button pressed for each case, so a failure must also leave the
// sheet ready for another try.
TEST_F(Purchase, AFailedOrderIsAnErrorAndOpensNoBrowser)
{
    openPlanSheet();
    const auto order = [](const char *link, const char *jump) {
        return Fault::data(QJsonObject{{"link", link}, {"jump", jump}});
    };
    // Each answer with the toast it leads to. A text in place of the order is shown as it is, an
    // order whose `jump` is not "y" gets the general message, and a link to a local file is
    // refused as lost.
    const std::pair<Fault, const char *> cases[] = {
        {Fault::drop(), "亲～请您换个支付方式呢"},
        {Fault::refuse(400, "通道繁忙"), "通道繁忙"},
        {Fault::data("稍后再试"), "稍后再试"},
        {Fault::data(QJsonArray()), "请求失败"}, // Not the "success" of every decrypted answer.
        {order("http://localhost/", "n"), "亲～请您换个支付方式呢"},
        {order("file:///etc/passwd", "y"), "链接丢失"}};
    for (const auto &[fault, toast] : cases) {
        // Two cases share a text, so an earlier toast must not be taken for the answer to this
        // tap.
        app.toasts.clear();
        service.faults().once(kBuyVip, fault);
        app.tap("立即支付");
        ASSERT_SOON(!app.toasts.isEmpty());
        EXPECT_TRUE(app.toasted(toast, ToastKind::Error)) << toast;
        EXPECT_FALSE(app.showsHud());
    }
    EXPECT_EQ(service.count(kBuyVip), qsizetype(std::size(cases)));
    EXPECT_TRUE(app.browsed.isEmpty());
}

TEST_F(Purchase, PlansMayLackWaysAndWaysChannels)
{
    app.start();
    const auto openWith = [&](const char *plans) {
        service.faults().once(kPlans, Fault::data(QJsonObject{{"plans", parseJson(plans)}}));
        app.navigator().push(route::VipCentre{});
    };
    openWith("[]");
    ASSERT_SOON(app.shows("暂无可开通的套餐") && !app.shows("立即开通"));

    // The first plan has no ways at all and gets no sheet. The second has a way with an empty
    // channel list, which is stopped with a toast, and one without a list, which is ordered with
    // zeros for both ids.
    openWith(
        R"([{"id": 1, "title": "甲", "jdata": {"feature": [{"type": "other", "video": "未知"}, {"type": "help", "video": 24}]}},
                 {"id": 2, "title": "乙", "payment": [{"name": "空", "pay_list": []}, {"name": "无"}]}])");
    app.tap("立即开通");
    EXPECT_TRUE(app.toasted("当前项目暂时无法支付", ToastKind::Error));
    EXPECT_TRUE(app.shows("24") && !app.shows("未知"));
    app.tap("乙");
    app.tap("立即开通");
    app.tap("立即支付");
    EXPECT_TRUE(app.shows("暂无通道～") && app.toasted("当前套餐暂无通道", ToastKind::Success));
    app.tap("无");
    app.tap("立即支付");
    // Exactly one request, so the way with the empty list sent nothing.
    ASSERT_SOON(service.count(kBuyVip) == 1);
    EXPECT_EQ(sent(kBuyVip), (QJsonObject{{"vip_id", 2}, {"pay_id", 0}, {"pay_type", 0}}));
}

TEST_F(Purchase, ScrollingKeepsTheChosenChannel)
{
    app.start();
    // The list is set, though empty, because the loop below reaches into it with `->`.
    PaymentModel way{.pay_list = QList<PayDetail>()};
    for (qint64 id = 1; id <= 12; ++id)
        way.pay_list->append(PayDetail{.id = id});
    PaySheet::show(app.context(), Goods::package({.payment = QList{way}}));
    app.tap("通道2");
    app.drag("channels", {-180, 0});
    QQuickItem *strip = app.item("channels");
    // Waits for the strip to come to rest away from its start, so that moving it back is a real
    // scroll and no leftover motion works against it.
    ASSERT_SOON(strip->property("contentX").toReal() > 100 && !strip->property("moving").toBool());
    strip->setProperty("contentX", 0);
    app.tap("立即支付");
    ASSERT_SOON(sent(kBuyCoins)["pay_id"] == 2);
}

// Looking a code up shows what it is worth, and a second button redeems it. Typing another code
// takes that button away, so a user can't confirm a card that no longer matches the field.
TEST_F(Purchase, ACodeIsLookedUpAndThenRedeemed)
{
    app.start();
    app.navigator().push(route::ExchangeCode{});
    app.tap("兑换");
    EXPECT_TRUE(app.toasted("请填写兑换码。", ToastKind::Error));
    app.type("code", "NONE");
    app.tap("兑换");
    ASSERT_SOON(app.context().hud.text().startsWith("兑换码不存在"));
    EXPECT_EQ(app.context().hud.mode(), PJProgressHUD::Text);

    app.type("code", "VIP7");
    app.tap("兑换");
    ASSERT_SOON(app.shows("7天会员（示例）"));
    app.type("code", " COIN50 ");
    EXPECT_FALSE(app.shows("确认兑换"));
    app.tap("兑换");
    ASSERT_SOON(app.shows("50金币（示例）") && app.shows("未兑换"));
    app.screenshot("exchange");
    app.tap("确认兑换");
    ASSERT_SOON(app.shows("已兑换") && app.toasted("50金币（示例）", ToastKind::Success));
    EXPECT_EQ(app.textOf("code"), "");
    EXPECT_EQ(service.world()->me().coins, 150);
    // The seven-day code was looked up and then replaced, so it must have given nothing, while the
    // coin code raised 100 coins to 150.
    EXPECT_EQ(service.world()->me().vipDays, 0);
}

TEST_F(Purchase, OnlyAWholeZeroOrNothingLeavesACodeToRedeem)
{
    app.start();
    app.navigator().push(route::ExchangeCode{});
    // `Undefined` stands for an answer without the key. It counts as unredeemed like the number 0,
    // while null and the text "0" count as redeemed.
    const std::pair<QJsonValue, const char *> cases[] = {{0, "未兑换"},
                                                         {QJsonValue::Undefined, "未兑换"},
                                                         {"0", "已兑换"},
                                                         {QJsonValue::Null, "已兑换"},
                                                         {1, "已兑换"}};
    int index = 0;
    for (const auto &[isExchange, state] : cases) {
        // A code of its own for each case, C1 to C5, tells this card from the one before and names
        // the case in a failure.
        const QString code = QString("C%1").arg(++index);
        QJsonObject card{{"code", code}, {"title", "示例"}};
        if (!isExchange.isUndefined())
            card["is_exchange"] = isExchange;
        service.faults().once("/app/api/code/info", Fault::data(card));
        app.type("code", code);
        app.tap("兑换");
        ASSERT_SOON(app.shows(code) && app.shows(state)) << code.toStdString();
        // The `string_view` makes this a comparison of the texts and not of two pointers.
        EXPECT_EQ(app.item("确认兑换")->isEnabled(), state == std::string_view("未兑换"))
            << code.toStdString();
    }
}

} // namespace
} // namespace fenniq::test
