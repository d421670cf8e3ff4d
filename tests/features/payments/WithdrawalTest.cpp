/*
 * Covers taking commission out: to a bank card, an Alipay account or a USDT address, or into the
 * wallet as coins. The tests move between the withdrawal page, the page of saved ways and the form
 * that adds one, and check that the chosen account and the typed amount survive or are dropped as
 * they should. Requests are held with `Fault::hold()` to try double taps and pages that close
 * before the answer, then let go with `release()`. Accounts are added to the service before
 * `open()`, because the page takes its list when it loads.
 */
#include "PaymentsJourney.h"
#include "features/payments/withdrawal/QVX_TixiController.h"
#include "features/payments/withdrawal/QVX_TixianWayController.h"
#include "service/pictures/QrCodes.h"
#include "support/journey/AnimationClock.h"

namespace fenniq::test {
namespace {

const QString kWithdraw = "/app/api/withdraw/apply_dor_withdrawal";
const QString kAdd = "/app/api/withdraw/create_withdrawal_method";
const QString kDelete = "/app/api/withdraw/delete_withdrawal_method";
const QString kNetworks = "/app/api/withdraw/usdt_network";
const QString kTransfer = "/app/api/withdraw/balance_change_coin";
const QString kInfo = "/app/api/withdraw/apply_dor_withdrawal_list";

/// The share of the pixels in `area` of `shown` that are near white: about two fifths of a pick mark's box
/// when it is filled in, an eighth for its ring alone.
double whiteShare(const QImage &shown, const QRectF &area)
{
    // Rounded outwards to whole pixels and cut to the picture, so no pixel outside it is read.
    const QRect pixels = area.toAlignedRect() & shown.rect();
    int white = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor colour = shown.pixelColor(x, y);
            // The darkest channel decides, so a bright but coloured pixel does not count: (255,
            // 255, 96) has a minimum of 96.
            white += std::min({colour.red(), colour.green(), colour.blue()}) > 225;
        }
    }
    // An area wholly outside the picture gives 0 instead of a division by zero.
    return pixels.isEmpty() ? 0 : double(white) / (pixels.width() * pixels.height());
}

class Withdrawal : public PaymentsJourney {
protected:
    void SetUp() override { app.start(); }

    // Waits until the commission is shown, so that the taps that follow meet a loaded page.
    void open()
    {
        app.navigator().push(route::Withdrawal{});
        ASSERT_SOON(app.shows("¥1288.5元"));
    }
};

// Goes the whole way from no account to the bill. The account just saved is chosen at once and is
// named by its network and the last four characters of its address.
TEST_F(Withdrawal, AScannedAddressOnTheSecondNetworkReceivesEverything)
{
    open();
    app.screenshot("withdrawal-empty");
    app.tap("submit");
    EXPECT_TRUE(app.toasted("没有可用的提现渠道，请去添加", ToastKind::Error));
    app.tap("way");
    app.tap("添加账户");
    app.tap("ERC20");
    // The picture has to be there before the scan button is tapped, as the camera delivers it in
    // place of a live view.
    app.camera.picture = makeQRCodeImage("0xSampleAddress0000000000000000000000009a7c");
    app.tap("扫一扫");
    ASSERT_SOON(app.showsTextContaining("0xSample"));
    app.screenshot("add-usdt");
    app.tap("保存");
    // The figures fit 7 yuan to the dollar: 1288.5 / 7 = 184.0714, cut to 184.07.
    ASSERT_SOON(app.top<QVX_TixiController>() && app.shows("ERC20（9a7c）") && app.shows("$184.07U"));
    EXPECT_EQ(sent(kAdd), (QJsonObject{{"type", 1},
                                       {"account", "0xSampleAddress0000000000000000000000009a7c"},
                                       {"bank", "ERC20"},
                                       {"username", ""}}));

    // Many number parsers accept this word, and a comparison with NaN is false, so a plain check
    // for "less than the minimum" would let it through.
    app.type("amount", "nan");
    app.tap("submit");
    EXPECT_TRUE(app.toasted("最少提现10.0U", ToastKind::Warning));
    app.tap("全部");
    app.tap("submit");
    ASSERT_SOON(app.shows("$0.0U") && app.showsTextContaining("申请提现 184.07U"));
    EXPECT_EQ(app.textOf("amount"), "");
    app.screenshot("withdrawal");
    app.tap("提现记录");
    ASSERT_SOON(app.shows("提现金额：184.07U") && app.shows("打款中"));
    app.navigator().back();
    app.tap("账单");
    app.tap("现金明细");
    // 184.07 * 7 = 1288.49, so what the rounding cut off stays behind as 0.01.
    ASSERT_SOON(app.shows("-1288.49元") && app.shows("余额0.01元"));
}

// Two rules: a figure sent as text counts as 0, and a reload finds the chosen account again by
// what it is and not by its id, which changes here from 7 to 8.
TEST_F(Withdrawal, AFigureCountsOnlyAsANumberAndAReloadKeepsTheAccount)
{
    const QString info = "/app/api/withdraw/apply_dor_withdrawal_list";
    const auto answer = [](const char *ways) {
        return Fault::data(QJsonObject{{"dataList", parseJson(ways)}});
    };
    service.faults().once(info, answer(R"([{"id": 7, "type": 2, "low_withdraw": "100", "withdraw": 350.5,
        "bank": "ICBC", "account": "AB12CD34"}])"));
    app.navigator().push(route::Withdrawal{});
    ASSERT_SOON(app.shows("ICBC（CD34）") && app.shows("¥350.5元"));
    // This page stays on the stack beneath the ways page, so the pointer is still good after
    // coming back.
    auto *page = app.top<QVX_TixiController>();
    EXPECT_EQ(page->placeholder(), "最低提现0.0元") << "a minimum sent as text";

    // The ways page loads again, and the account keeps its place on the withdrawal page under a new id.
    const Fault moved = answer(R"([{"id": 9, "type": 1, "account": "Tx9k", "bank": "TRC20"},
        {"id": 8, "type": 2, "account": "AB12CD34", "bank": "ICBC", "low_withdraw": 100, "withdraw": 1},
        {"id": 10, "account": "X0", "bank": "甲", "low_withdraw": 5}])");
    // Queued twice, as the list is asked for more than once on the way to the ways page and back.
    service.faults().once(info, moved);
    service.faults().once(info, moved);
    app.tap("way");
    ASSERT_SOON(app.showsTextContaining("钱包地址：Tx9k"));
    app.tap("back");
    // The account is now second in the list, so a page that simply took the first one would show
    // the USDT address here.
    ASSERT_SOON(app.top<QVX_TixiController>() && app.shows("ICBC（CD34）") && app.shows("¥1.0元"));
    EXPECT_EQ(page->placeholder(), "最低提现100.0元");

    // Below its minimum, a way of no type names no unit, and so says nothing.
    app.tap("way");
    ASSERT_SOON(app.top<QVX_TixianWayController>() && app.count("删除") == 3);
    app.screenshot("ways-untyped");
    // The third row, the one without a type.
    app.top<QVX_TixianWayController>()->pick(2);
    ASSERT_SOON(app.top<QVX_TixiController>() && app.shows("甲（X0）"));
    app.toasts.clear();
    app.tap("submit");
    app.settle();
    EXPECT_TRUE(app.toasts.isEmpty());
    EXPECT_EQ(service.count(kWithdraw), 0);
}

// The form is tried with each kind of account. What was typed for one kind must not be sent along
// with another, and a refusal must not clear the fields.
TEST_F(Withdrawal, TheFormSendsWhatItShowsAndKeepsItWhenRefused)
{
    open();
    app.tap("way");
    // Without any networks from the service the form falls back to ERC20 alone.
    service.faults().once(kNetworks, Fault::data(QJsonArray()));
    app.tap("添加账户");
    ASSERT_SOON(app.shows("提币网络：ERC20") && !app.shows("TRC20"));
    app.tap("back");
    service.faults().once(kNetworks, Fault::data(QJsonArray{"NET-A", "NET-B"}));
    app.tap("添加账户");
    ASSERT_SOON(app.shows("提币网络：NET-A"));
    // Saved without an account: the request goes out all the same, with an empty text, and the
    // complaint appears after it.
    app.tap("保存");
    ASSERT_SOON(app.toasted("请填写完整的账户信息", ToastKind::Error));
    EXPECT_EQ(sent(kAdd), (QJsonObject{{"type", 1}, {"account", ""}, {"bank", "NET-A"}, {"username", ""}}));

    app.tap("银行卡");
    app.type("username", "林小满");
    app.type("bank", "示例银行");
    app.type("account", "6200");
    app.screenshot("add-card");
    // Null data counts as a failure and keeps the form open, while the answer further down, which
    // has no data member at all, counts as success.
    service.faults().once(kAdd, Fault::data(QJsonValue::Null));
    app.tap("保存");
    ASSERT_SOON(service.count(kAdd) == 2 && !app.showsHud());
    EXPECT_EQ(sent(kAdd),
              (QJsonObject{{"type", 2}, {"account", "6200"}, {"bank", "示例银行"}, {"username", "林小满"}}));
    EXPECT_EQ(app.textOf("account"), "6200");

    app.tap("支付宝");
    app.type("account", "demo-5678");
    service.faults().once(kAdd, Fault::body(R"({"code": 200})"));
    app.tap("保存");
    ASSERT_SOON(app.toasted("添加成功", ToastKind::Success));
    // The bank and the holder typed under the bank card are sent as empty texts for Alipay.
    EXPECT_EQ(sent(kAdd),
              (QJsonObject{{"type", 3}, {"account", "demo-5678"}, {"bank", ""}, {"username", ""}}));
}

// Alipay is picked over the bank card that the page chose by itself, and must still be chosen
// after three failed tries and a payment.
TEST_F(Withdrawal, ThePickedAccountIsPaidOnceAndStaysChosen)
{
    addAccounts();
    open();
    EXPECT_TRUE(app.shows("示例银行（1234）"));
    app.tap("way");
    app.screenshot("ways");
    app.tap("支付宝");
    app.type("amount", "100");
    ASSERT_FALSE(app.showsTextContaining("申请提现 "));
    // Taken before any notice has appeared, to compare with its place afterwards.
    const QPointF submitAt = app.item("submit")->mapToScene({});
    app.screenshot("withdrawal-before-notices");
    // A lost connection, a refusal and an answer without data. After each the page must be free
    // again with the amount still in its field, since the next round submits it without typing.
    for (const Fault &fault :
         {Fault::drop(), Fault::refuse(400, "系统维护中"), Fault::data(QJsonValue::Null)}) {
        service.faults().once(kWithdraw, fault);
        app.tap("submit");
        ASSERT_SOON(!app.top<QVX_TixiController>()->isBusy());
        EXPECT_EQ(app.textOf("amount"), "100");
    }
    EXPECT_TRUE(app.toasted("系统维护中", ToastKind::Error));

    service.faults().once(kWithdraw, Fault::hold());
    app.doubleTap("submit");
    // Three requests come from the failures above, so this waits for the fourth; a fifth from the
    // second tap would fail the count below.
    ASSERT_SOON(service.count(kWithdraw) > 3);
    service.faults().release();
    ASSERT_SOON(app.shows("¥1188.5元") && app.shows("支付宝（5678）"));
    EXPECT_EQ(service.count(kWithdraw), 4);
    EXPECT_EQ(sent(kWithdraw), (QJsonObject{{"withdrawal_method_id", 8}, {"amount", 100}}));
    // The first notice fades in where its line was kept, and moves nothing under the finger.
    ASSERT_SOON(app.showsTextContaining("申请提现 "));
    app.grab(); // Lays the page out as it draws it.
    EXPECT_EQ(app.item("submit")->mapToScene({}), submitAt);
}

TEST_F(Withdrawal, ADeletedAccountCannotBeWithdrawnTo)
{
    addAccounts();
    open();
    app.type("amount", "100");
    app.tap("way");

    // The answer arrives after the ways page has gone.
    service.faults().once(kDelete, Fault::hold());
    app.tap("删除");
    ASSERT_SOON(service.count(kDelete) == 1);
    // The request names the kind of account, 2 for a bank card, and not its id, which is 7.
    EXPECT_EQ(sent(kDelete), (QJsonObject{{"type", 2}}));
    // Turns null once the page is destroyed, which is how the test knows that the held answer will
    // come too late for it.
    const QPointer ways = app.navigator().top();
    app.tap("back");
    ASSERT_SOON(!ways);
    service.faults().release();
    // The withdrawal page must learn of the deletion all the same: it moves on to the remaining
    // account and clears the amount typed for the old one.
    ASSERT_SOON(app.shows("支付宝（5678）"));
    EXPECT_EQ(app.textOf("amount"), "");

    app.tap("way");
    app.tap("删除");
    ASSERT_SOON(!app.shows("删除"));
    app.tap("back");
    app.type("amount", "100");
    // With the last account gone, a valid amount alone must not lead to a request.
    app.tap("submit");
    EXPECT_TRUE(app.toasted("没有可用的提现渠道，请去添加"));
    EXPECT_EQ(service.count(kWithdraw), 0);
}

// Needs three accounts, so that the middle one can be deleted and the rows on both sides checked.
TEST_F(Withdrawal, TheWaysOpenWithNoneTickedAndADeletedOneLeavesInPlace)
{
    addAccounts();
    service.world()->state<demo::Payouts>().books[service.world()->me().code].accounts.append(
        {9, PayoutAccount::Usdt, "0xSampleAddress0000000000000000000000009a7c", "ERC20", ""});
    open();
    ASSERT_TRUE(app.shows("示例银行（1234）"));
    app.tap("way");
    ASSERT_SOON(app.top<QVX_TixianWayController>() && app.count("wayTick") == 3);
    app.settle();
    // Grabs a new picture on each call and measures each mark in it, because what counts is how
    // the mark is drawn.
    const auto expectNoneTicked = [&] {
        const QImage shown = app.grab();
        for (int row = 0; row < app.count("wayTick"); ++row) {
            SCOPED_TRACE(row);
            QQuickItem *tick = app.item("wayTick", row);
            EXPECT_LT(whiteShare(shown, tick->mapRectToScene(tick->boundingRect())), 0.25);
        }
    };
    expectNoneTicked();

    const qsizetype loads = service.count(kInfo);
    app.tap("删除", 1);
    // Also waits for the sender to have nothing left to do; a reload set off by the deletion would
    // be in the count by then.
    ASSERT_SOON(app.count("wayTick") == 2 && app.services().sender.isIdle());
    app.settle();
    EXPECT_EQ(sent(kDelete), (QJsonObject{{"type", 3}}));
    EXPECT_FALSE(app.showsTextContaining("demo-5678"));
    EXPECT_TRUE(app.showsTextContaining("6200000000001234") && app.showsTextContaining("ERC20"));
    EXPECT_EQ(service.count(kInfo), loads) << "the list is not asked for again";
    expectNoneTicked();

    // A picked way is marked while the page leaves.
    QQuickItem *tick = app.item("wayTick", 1);
    QImage leaving;
    {
        // The page's slide away waits for the grab, however busy the machine.
        AnimationClock clock;
        app.tap("USDT");
        leaving = app.grab();
    }
    EXPECT_GT(whiteShare(leaving, tick->mapRectToScene(tick->boundingRect())), 0.25);
    ASSERT_SOON(app.top<QVX_TixiController>() && app.shows("ERC20（9a7c）"));
}

// Commission turns into ten coins for each yuan: 1288.5 is offered as 12885.0.
TEST_F(Withdrawal, CommissionBecomesCoinsOnce)
{
    open();
    app.tap("way");
    app.tap("转入钱包");
    ASSERT_SOON(app.shows("可提余额：12885.0") && app.shows("最低提现100.0金币"));
    app.screenshot("transfer");
    // Infinity is above any minimum, so it has to be turned away as no number at all.
    app.type("amount", "inf");
    app.tap("确认转入");
    EXPECT_TRUE(app.toasted("最低可提100.0金币", ToastKind::Warning));

    // The space is dropped and the amount read as 1005, which the field shows afterwards.
    app.type("amount", "1 005");
    service.faults().once(kTransfer, Fault::hold());
    app.doubleTap("确认转入");
    ASSERT_SOON(service.count(kTransfer) > 0);
    service.faults().release();
    ASSERT_SOON(app.toasted("提现成功，去钱包查看吧", ToastKind::Success));
    app.settle();
    EXPECT_EQ(app.textOf("amount"), "1005") << "nothing else changes after a transfer";
    EXPECT_TRUE(app.shows("可提余额：12885.0"));
    // 1005 coins cost 100.5 yuan, a fraction, so the record shows 0.00 for the commission next to
    // the right number of coins.
    app.tap("转金币记录");
    // A commission that is no whole number leaves its column as a new row shows it.
    ASSERT_SOON(app.shows("0.00") && app.shows("+1005"));
    app.screenshot("transfer-records");
    EXPECT_EQ(service.count(kTransfer), 1);
    // 100 + 1005, credited once although the button was tapped twice.
    EXPECT_EQ(service.world()->me().coins, 1105);
}

} // namespace
} // namespace fenniq::test
