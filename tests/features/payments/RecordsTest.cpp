/*
 * Checks the pages that list past payments, withdrawals, transfers and coin uses, mostly by
 * feeding them hand-written answers and reading the rows they draw. `open` queues the records and
 * pushes the page; later answers are queued with `once` and fetched by calling `refresh()` on the
 * page's list. Much of it is about types: a number sent as text, a text sent as number, a fraction
 * or a missing member must fall back to what an empty row shows. The last two tests go over
 * several pages in a loop, one for loading the next page and one for answers that can't be read.
 */
#include "PaymentsJourney.h"
#include "core/Text.h"
#include "features/payments/records/QVX_BillListController.h"
#include "features/payments/records/QVX_ChargeRecsController.h"
#include "features/payments/records/QVX_CoinHisController.h"
#include "features/payments/records/QVX_CoinUseRecsController.h"
#include "features/payments/records/QVX_WithDrawHisController.h"
#include "ui/web/WebKitController.h"

namespace fenniq::test {
namespace {

// The app is already running when a test body begins, so changes to the service's data have to
// come before the page that loads them is pushed.
class Records : public PaymentsJourney {
protected:
    void SetUp() override { app.start(); }

    /// Opens a page whose first request is answered with these records, and whose later ones with none.
    template <class Page>
    void open(const QString &path, const char *records)
    {
        // A queued `once` goes ahead of this lasting answer, also when a test queues another one
        // later for a refresh.
        service.faults().always(path, Fault::data(QJsonObject{{"data", QJsonArray()}}));
        service.faults().once(path, Fault::data(QJsonObject{{"data", parseJson(records)}}));
        app.navigator().push<Page>();
    }

    // Empty when the top page is not the web page, so that the caller's match fails with a
    // readable text instead of reading through a null pointer.
    std::string supportAddress() const
    {
        const auto *page = app.top<WebKitController>();
        return page ? page->property("openUrl").toString().toStdString() : "";
    }
};

// The three rows cover a bank card that failed, an Alipay payout that arrived despite an old
// reason, and a frozen one without an amount, which shows 0.
TEST_F(Records, WithdrawalsShowTheirKindAndOnlyAFailureItsReason)
{
    const QString path = "/app/api/withdraw/withdrawal_log_list";
    open<QVX_WithDrawHisController>(path, R"([
        {"type": 2, "username": "林小满", "bank": "示例银行", "account": "6200", "amount": "120.50", "status": 3,
         "fail": "卡号有误", "order_number": "A1", "created_at": "2024-05-01 10:00:00"},
        {"type": 5, "account": "demo", "amount": 100, "status": 2, "fail": "旧原因"},
        {"type": 1, "status": 4}])");
    ASSERT_SOON(app.shows("失败原因：卡号有误") && app.shows("提现金额：120.50元") && app.shows("支付宝 提现")
                && app.shows("支付宝账号：demo") && app.shows("已到账") && app.shows("提现金额：0U")
                && app.shows("冻结") && app.shows("已经到底了"));
    // The second row carries a reason but did not fail, and the bank card row does not show its
    // account number.
    EXPECT_FALSE(app.showsTextContaining("旧原因") || app.showsTextContaining("6200"));
    EXPECT_EQ(sent(path)["page_size"], 12);
    app.screenshot("withdrawal-history");

    // An answer with a message but null data is an error: its text is shown, and the rows loaded
    // before stay.
    service.faults().once(path, Fault::reply(demo::Reply::json({200, QJsonValue::Null, "请稍后"})));
    app.top<QVX_WithDrawHisController>()->records()->refresh();
    ASSERT_SOON(app.toasted("请稍后", ToastKind::Error));
    EXPECT_TRUE(app.shows("冻结"));

    // Each appearance asks for the first page again.
    const qsizetype asked = service.count(path);
    // Covering the page and coming back makes it appear again, which must cost one request and not
    // continue from a later page.
    app.navigator().push<QVX_CoinHisController>();
    app.settle();
    app.tap("back");
    ASSERT_SOON(service.count(path) == asked + 1);
    EXPECT_EQ(service.requests(path).last().parameters["page"], 1);
}

TEST_F(Records, AStateHasItsOwnColourAndOnlyAWholeNumberNamesIt)
{
    // Several rows can show the same text, so `index` picks among them in the order of the list.
    const auto colourOf = [&](const QString &state, int index = 0) {
        return app.item(state, index)->property("color").value<QColor>();
    };
    // The first three rows read the same, for a known state, an unknown one and one sent as text;
    // their colour is what tells the known one apart. The fourth still gives its reason although
    // its kind, 2.5, is not a whole number.
    open<QVX_WithDrawHisController>("/app/api/withdraw/withdrawal_log_list", R"([
        {"type": 1, "status": 1, "bank": "TRC20"},
        {"type": "1", "status": 7, "bank": "不显示", "account": 6200},
        {"type": 2, "status": "2", "username": "林小满"},
        {"type": 2.5, "status": 3, "fail": "卡号有误", "order_number": 12},
        {"status": 2}, {"status": 4}])");
    ASSERT_SOON(app.count("打款中") == 3);
    EXPECT_EQ(colourOf("打款中", 0), QColor(238, 192, 160));
    EXPECT_EQ(colourOf("打款中", 1), QColor(152, 255, 96)) << "a state the page does not know";
    EXPECT_EQ(colourOf("打款中", 2), QColor(152, 255, 96)) << "a state sent as text";
    EXPECT_EQ(colourOf("失败"), QColor(213, 105, 95));
    EXPECT_EQ(colourOf("已到账"), QColor(53, 188, 203));
    EXPECT_EQ(colourOf("冻结"), QColor(Qt::white));
    EXPECT_TRUE(app.shows("钱包名称：TRC20") && app.shows("持卡人姓名：林小满")
                && app.shows("失败原因：卡号有误"));
    // A kind that is no whole number names no account, and a number where a text belongs is not shown.
    EXPECT_EQ(app.count("USDT 提现"), 1);
    EXPECT_FALSE(app.showsTextContaining("不显示") || app.showsTextContaining("6200")
                 || app.showsTextContaining("订单号："));

    // The page does its own first load before the fault is queued, or that load would use up the
    // answer meant for the refresh.
    app.navigator().push<QVX_ChargeRecsController>();
    app.settle();
    service.faults().once("/app/api/log/viporder", Fault::data(QJsonObject{{"data", parseJson(R"([
        {"status": 0, "trade_no": "T1"}, {"status": 1}, {"status": 2}, {},
        {"status": "1", "vip_title": 7, "payment_name": "微信", "real_amount": 30}, {"status": 1.5}])")}}));
    // The first tab holds the plan orders, whose path the fault was queued for.
    app.top<QVX_ChargeRecsController>()->pageAt(0)->property("records").value<PagedListBase *>()->refresh();
    ASSERT_SOON(app.shows("已支付") && app.shows("已取消"));
    // Four of the six rows read as unpaid. Index 0 is the one that really sent 0; the others have
    // no usable state and take the colour of a cancelled order.
    EXPECT_EQ(colourOf("待支付", 0), QColor(238, 192, 160));
    EXPECT_EQ(colourOf("待支付", 1), QColor(185, 93, 85)) << "an order without a state";
    // A state only as a whole number, and texts only as texts.
    EXPECT_EQ(colourOf("待支付", 2), QColor(185, 93, 85)) << "a state sent as text";
    EXPECT_EQ(colourOf("待支付", 3), QColor(185, 93, 85)) << "a state with a fraction";
    // The amount was sent as the number 30, and as it is not a text the row shows 0.
    EXPECT_TRUE(app.shows("微信：0元"));
    // No row has a usable title: five send none, and one sends the number 7.
    EXPECT_EQ(app.count("未知项目"), 6);
    EXPECT_EQ(colourOf("已支付"), QColor(53, 188, 203));
    EXPECT_EQ(colourOf("已取消"), QColor(185, 93, 85));
    EXPECT_EQ(app.count("联系客服"), 5) << "all but the unpaid order";
    app.screenshot("purchase-records");
}

// The sign comes from comparing the balances, and the amount is shown as it was sent. An absent or
// unreadable balance counts as 0, so a bill from 5 to nothing is negative and one from nothing to
// 2 is positive.
TEST_F(Records, ABillsSignFollowsItsBalancesExactly)
{
    // The first pair differs by one just above 2 to the 24th, where a 32-bit float would round
    // both to 16777216, find them equal and show a plus.
    open<QVX_BillListController>("/app/api/log/change", R"([
        {"amount": "1", "before_amount": "16777217", "after_amount": "16777216"},
        {"amount": "0", "before_amount": "10", "after_amount": "10"},
        {"amount": "5", "before_amount": "5"}, {"before_amount": "x", "after_amount": "-3"},
        {"after_amount": "2", "way": null}])");
    ASSERT_SOON(app.shows("-1金币") && app.shows("+0金币") && app.shows("-5金币") && app.shows("余额0金币"));
    // Without an amount the sign and the unit still show.
    EXPECT_TRUE(app.shows("-金币") && app.shows("+金币") && app.shows("余额-3金币"));
    app.screenshot("bills");

    // The figures are texts: a page with one record that sends a number is dropped whole.
    auto *coins = app.top<QVX_BillListController>()->pageAt(0)->property("records").value<PagedListBase *>();
    service.faults().once("/app/api/log/change", Fault::data(QJsonObject{{"data", parseJson(R"([
        {"amount": "7", "after_amount": "9"}, {"amount": 8, "after_amount": "9"}])")}}));
    coins->refresh();
    ASSERT_SOON(coins->state() == PagedListBase::Loaded);
    // The rows from before the refresh stay, and not even the well-formed record of the new page
    // is taken over.
    EXPECT_TRUE(app.shows("-1金币"));
    EXPECT_FALSE(app.shows("+7金币"));
}

TEST_F(Records, CoinUsesAreNamedByTheirKind)
{
    // The service notes the reason in other words than the page shows, so the name must come from
    // the record's kind. 100 - 20 leaves the 80 expected below.
    service.world()->me().changeCoins(-20, "购买视频");
    app.navigator().push<QVX_CoinUseRecsController>();
    ASSERT_SOON(app.shows("视频购买") && app.shows("-20") && app.shows("80"));
    app.screenshot("coin-uses");
    EXPECT_EQ(sent("/app/api/log/coinsmore")["page_size"], 20);
    EXPECT_FALSE(app.shows("已经到底了"));

    // One known kind, one unknown and one sent as text. The last two have no amounts, which makes
    // two zeros in each row and four in all.
    service.faults().once("/app/api/log/coinsmore", Fault::data(QJsonObject{{"data", parseJson(R"([
        {"coin_type": 12, "amount": -5, "amount_log": 95}, {"coin_type": 13}, {"coin_type": "12"}])")}}));
    app.top<QVX_CoinUseRecsController>()->records()->refresh();
    // An unknown kind, and one sent as text, show what a new row shows; so do absent amounts.
    ASSERT_SOON(app.shows("私聊扣金币") && app.shows("-5") && app.shows("95") && app.count("慈善事业") == 2
                && app.count("0") == 4);
}

TEST_F(Records, AnOrderWithoutANumberCopiesItsLabelAndOffersHelp)
{
    open<QVX_ChargeRecsController>("/app/api/log/viporder", R"([{"status": 2}])");
    ASSERT_SOON(app.shows("未知项目") && app.shows("已取消") && app.shows("联系客服"));
    // With no number to copy, the label by itself lands on the clipboard and the toast still
    // reports success.
    app.tap("复制单号");
    EXPECT_EQ(app.clipboard, "订单号：");
    EXPECT_TRUE(app.toasted("单号已复制", ToastKind::Success));
    app.tap("联系客服");
    EXPECT_THAT(supportAddress(), testing::EndsWith("&app_version=1.0.4&from_page=ChargeRecord"));

    // Opened on top of the support page, to show that the address names the page from which help
    // was asked for.
    app.navigator().push<QVX_CoinHisController>();
    app.tap("联系客服");
    EXPECT_THAT(supportAddress(), testing::EndsWith("&from_page=TransferCoinDetail"));
}

TEST_F(Records, ATransferShowsOnlyWholeNumbers)
{
    // In the first row all three figures are whole numbers. In the second the coins are a text and
    // the amount a fraction, so both keep their defaults, as does the missing time.
    open<QVX_CoinHisController>("/app/api/withdraw/balance_change_coin_list", R"([
        {"coins": 500, "amount": 50, "updated_at": 123}, {"coins": "600", "amount": 12.5}])");
    ASSERT_SOON(app.shows("123") && app.shows("-50") && app.shows("+500"));
    app.settle();
    EXPECT_TRUE(app.shows("0.00") && app.shows("2008/8/8"));
    app.screenshot("transfers");
    EXPECT_FALSE(app.showsTextContaining("600") || app.showsTextContaining("12.5"));
}

TEST_F(Records, AFullPageIsFollowedByTheNext)
{
    Navigator &pages = app.navigator();
    // The path, the page size expected in the request, and how to get to the list. The coin orders
    // need a tap as well, because they are on the second tab.
    const struct {
        QString path;
        int pageSize;
        std::function<void()> open;
    } lists[] = {
        {"/app/api/log/viporder", 20, [&] { pages.push<QVX_ChargeRecsController>(); }},
        {"/app/api/log/coins", 20,
         [&] {
             pages.push<QVX_ChargeRecsController>();
             app.tap("金币");
         }},
        {"/app/api/log/change", 12, [&] { pages.push<QVX_BillListController>(); }},
        {"/app/api/withdraw/withdrawal_log_list", 12, [&] { pages.push<QVX_WithDrawHisController>(); }},
        {"/app/api/withdraw/balance_change_coin_list", 12, [&] { pages.push<QVX_CoinHisController>(); }}};
    // The transfers show only numbers: the last page's are 1999.
    const auto page = [](int size, const QString &time) {
        // One record serves all five lists, so it carries the time under both names, as a text and
        // as a number.
        const QVariantMap record{{"created_at", time}, {"updated_at", time == "去年" ? 1999 : 2024}};
        return Fault::data(QJsonObject{{"data", QJsonArray::fromVariantList(QVariantList(size, record))}});
    };
    for (const auto &[path, pageSize, openList] : lists) {
        SCOPED_TRACE(path.toStdString());
        // The list's own first and second requests are read by position below, so none from an
        // earlier round may remain.
        service.forgetRequests();
        // The two answers are given in turn. The first is exactly full, which is what makes the
        // list ask for more; the second holds a single record with a different time.
        service.faults().once(path, page(pageSize, "今天"));
        service.faults().once(path, page(1, "去年"));
        openList();
        app.settle();
        // The drag is part of the condition, so it is repeated with each check until the record of
        // the second page is in view.
        ASSERT_SOON(
            (app.dragFrom({195, 780}, {0, -600}), app.showsTextContaining("去年") || app.shows("1999")));
        EXPECT_EQ(service.requests(path).at(1).parameters["page"], 2);
        EXPECT_EQ(sent(path)["page_size"], pageSize);
        app.tap("back");
        app.settle();
    }
}

// Five kinds of garbled answer on four pages make twenty rounds. In each the request has to
// arrive, and the page must still react to its back button.
TEST_F(Records, EveryPageSurvivesGarbledAnswers)
{
    using enum demo::Garble;
    addAccounts();
    Navigator &pages = app.navigator();
    const std::pair<const char *, std::function<void()>> openers[] = {
        {"/app/api/vip/lists", [&] { pages.push(route::VipCentre{}); }},
        {"/app/api/coins/lists", [&] { pages.push(route::Wallet{}); }},
        {"/app/api/withdraw/apply_dor_withdrawal_list", [&] { pages.push(route::Withdrawal{}); }},
        {"/app/api/log/change", [&] { pages.push<QVX_BillListController>(); }}};
    for (const demo::Garble garble : {NotJson, WrongTypes, WrongShape, NullMembers, Huge}) {
        for (const auto &[path, openPage] : openers) {
            service.forgetRequests();
            service.faults().once(path, Fault::garble(garble));
            openPage();
            ASSERT_SOON(service.count(path) > 0);
            app.tap("back");
            // Back at the root page, so the next round starts from the same place and pages don't
            // pile up.
            EXPECT_EQ(pages.stack()->pages().size(), 1);
        }
    }
}

} // namespace
} // namespace fenniq::test
