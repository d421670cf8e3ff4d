#include "PaymentsJourney.h"
#include "features/payments/records/QVX_CoinUseRecsController.h"
#include "support/journey/Look.h"

namespace fenniq::test {
namespace {

using namespace look;

/// Where the text of `label` is drawn in the window, as wide as it is painted.
QRectF paintedFrameOf(QQuickItem *label)
{
    const QRectF frame = look::frameInWindow(label);
    return {frame.topLeft(),
            QSizeF(label->property("paintedWidth").toReal(), label->property("paintedHeight").toReal())};
}

/// The bar's half-point line at its foot, `bottom` points down, in white at 0.18. The software scene graph,
/// which the app draws with, puts it on the pixel row under the foot. OpenGL at one pixel a point draws a
/// half-point line on no row at all, so there the clause reads nothing.
Clause barLine(qreal bottom)
{
    const Clause line = fills("the bar's line at its foot", {0, bottom, 390, 1}, whiteOverBackground(0.18));
    return {line.what, {}, [line](const QImage &shown, QQuickItem *item) {
                if (qEnvironmentVariable("FENNIQ_TEST_RENDERER") == "opengl")
                    return testing::AssertionSuccess();
                return line.check(shown, item);
            }};
}

/// The glyphs drawn in `colour` within `box` stand in it as a label of that frame and alignment sets them:
/// from its left, across its middle or to its right, and in its middle down. Read off the pixels (the cores
/// of the strokes), whatever frame the text's own item has.
Clause writtenIn(const std::string &what, QColor colour, QRectF box, Qt::Alignment alignment)
{
    return {
        what + " stands in its box", {}, [=](const QImage &shown, QQuickItem *) -> testing::AssertionResult {
            // A little beyond the box too, so that a text that runs out of it is seen to.
            const QRectF around = box.adjusted(-8, -4, 8, 4);
            const qreal ratio = shown.devicePixelRatio();
            const QRect pixels = look::pixelsOf(around, ratio).intersected(shown.rect());
            const int tolerance = qEnvironmentVariable("FENNIQ_TEST_RENDERER") == "opengl"
                                      ? 2 * kChannelTolerance
                                      : kChannelTolerance;
            QRect ink;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    const QRgb there = shown.pixel(x, y);
                    if (std::max({std::abs(qRed(there) - colour.red()),
                                  std::abs(qGreen(there) - colour.green()),
                                  std::abs(qBlue(there) - colour.blue())})
                        <= tolerance)
                        ink |= QRect(x, y, 1, 1);
                }
            }
            if (ink.isEmpty())
                return testing::AssertionFailure()
                       << "no glyph is drawn there in " << colour.name().toStdString();
            const QRectF drawn(QPointF(ink.topLeft()) / ratio, QSizeF(ink.size()) / ratio);
            // The cores lie a point or so inside a glyph's edges, and its ink inside its advance.
            constexpr qreal kSlack = 3;
            const qreal across = (alignment & Qt::AlignLeft) ? drawn.left() - box.left()
                                 : (alignment & Qt::AlignRight)
                                     ? box.right() - drawn.right()
                                     : std::abs(drawn.center().x() - box.center().x());
            if (across < 0 || across > kSlack || std::abs(drawn.center().y() - box.center().y()) > kSlack)
                return testing::AssertionFailure()
                       << "its glyphs are drawn at (" << drawn.x() << ", " << drawn.y() << ") "
                       << drawn.width() << " x " << drawn.height();
            return testing::AssertionSuccess();
        }};
}

const QColor kWhite(255, 255, 255);
const QColor kAccent(213, 105, 95);
const QColor kCyan(53, 188, 203);
const QColor kSlate(51, 72, 93);
const QColor kBlue(45, 134, 221);
const QColor kSheet(30, 30, 30);

class DrawnPaymentsLook : public PaymentsJourney {
protected:
    void SetUp() override
    {
        service.world()->me().phone = "13800138000";
        app.start();
    }

    /// Opens an entry of the account tab.
    void openFromAccountTab(const QString &entry)
    {
        app.tap("我的");
        app.tap(entry);
    }

    qreal width() const { return app.window().width(); }

    /// The word at the right of the bar stands in its 80 x 30 box, 90 points from the right and 3 under the
    /// status bar. It has no ground, so its box is read off the item alone.
    testing::AssertionResult barButtonStands(qreal rightInset = 90, qreal boxWidth = 80)
    {
        const QRectF box = frameInWindow(app.item("barButton"));
        const QRectF wanted(width() - rightInset, 23, boxWidth, 30);
        if (std::abs(box.left() - wanted.left()) > kPointTolerance
            || std::abs(box.top() - wanted.top()) > kPointTolerance
            || std::abs(box.width() - wanted.width()) > kPointTolerance
            || std::abs(box.height() - wanted.height()) > kPointTolerance)
            return testing::AssertionFailure() << "the bar button lies at " << box.x() << ", " << box.y()
                                               << " " << box.width() << " x " << box.height();
        return testing::AssertionSuccess();
    }
    qreal height() const { return app.window().height(); }
};

TEST_F(DrawnPaymentsLook, VipCentre)
{
    openFromAccountTab("vipCard");
    ASSERT_SOON(app.shows("金币支付300金币"));
    app.screenshot("look-vip-centre");
    const qreal bar = height() - 70; // 50 high, 70 above the window's foot
    EXPECT_TRUE(
        holds(app, {
                       frameOf("payBar", {(width() - 325) / 2, bar, 325, 50}),
                       colourAt("the pay bar's ground at its left end", {(width() - 325) / 2 + 6, bar + 25},
                                QColor("#2C2C2C")),
                       colourAt("the page beyond the bar's round top-left corner",
                                {(width() - 325) / 2 + 2, bar + 2}, kBackground),
                       text("金币支付300金币", QColor("#F7C96B"), 12),
                       colourAt("the buy button's ground", {(width() - 325) / 2 + 200, bar + 25}, kAccent),
                       text("立即开通", QColor(0, 0, 0), 16),
                       colourAt("the benefits' ground under the chosen card", {20, 56 + 5 + 85 + 150},
                                QColor("#33375D")),
                       text("会员视频", QColor("#FBEEC4"), 12),
                       text("充值记录", kWhite, 16),
                       blank("the bar ends 56 points down", {0, 57, width(), 3}),
                   }));
    EXPECT_TRUE(barButtonStands());
}

TEST_F(DrawnPaymentsLook, VipPaySheet)
{
    openFromAccountTab("vipCard");
    app.tap("立即开通");
    ASSERT_SOON(app.shows("通道1"));
    app.screenshot("look-vip-pay-sheet");
    const qreal top = height() - (71 * 3 + 231);
    const qreal buttons = height() - 80 + 20;
    const qreal channels = top + 72 + 71 * 3 + 12;
    EXPECT_TRUE(holds(
        app, {
                 frameOf("paySheet", {0, top, width(), 71 * 3 + 231}),
                 colourAt("the sheet's ground", {20, top + 8}, kSheet),
                 colourAt("the sheet's round top-left corner", {1, top + 1}, QColor(17, 7, 37)),
                 text("温馨提示\n拉起订单后请在两分钟内完成支付，超时无法补单", QColor(228, 132, 109), 14),
                 frameOf("cancelS", {width() / 2 - 145, buttons, 127, 36}),
                 colourAt("再想想's ground", {width() / 2 - 145 + 8, buttons + 18}, kSlate),
                 frameOf("gopayNow", {width() / 2 + 18, buttons, 127, 36}),
                 colourAt("立即支付's ground", {width() / 2 + 18 + 8, buttons + 18}, kCyan),
                 corners("gopayNow", 18),
                 text("根据支付实际情况选择支付通道，可以有效提高支付成功率!", QColor(121, 121, 121), 10),
                 colourAt("the chosen channel's ground", {44, channels + 20}, kBlue),
                 colourAt("another channel's ground", {40 + 88 + 20 + 4, channels + 20}, kWhite),
             }));
}

TEST_F(DrawnPaymentsLook, WalletAndItsPaySheet)
{
    openFromAccountTab("walletCard");
    ASSERT_SOON(app.shows("180金币"));
    app.screenshot("look-wallet");
    const qreal card = 20 + 54;
    EXPECT_TRUE(holds(app, {
                               frameOf("balanceCard", {15, card, width() - 30, 92}),
                               gradient("the balance card, left to right", {15, card + 78, width() - 30, 8},
                                        QColor("#29C8AA"), QColor("#5E7BFB")),
                               corners("balanceCard", 8),
                               text("180金币", kBlue, 16),
                               text("售价：18", kBlue, 10),
                               text("温馨提示", whiteOverBackground(0.6), 16),
                               text("账单", kWhite, 18),
                           }));
    EXPECT_TRUE(barButtonStands());

    app.tap("180金币");
    ASSERT_SOON(app.shows("paySheet"));
    app.screenshot("look-coin-pay-sheet");
    const qreal top = height() - (71 * 2 + 231);
    const qreal buttons = height() - 80 + 20;
    EXPECT_TRUE(holds(app, {
                               frameOf("paySheet", {0, top, width(), 71 * 2 + 231}),
                               colourAt("the sheet's round top-left corner", {1, top + 1}, QColor(17, 7, 37)),
                               colourAt("the button strip's ground", {10, height() - 40}, kSheet),
                               colourAt("再想想's ground: the blue at half over the sheet",
                                        {width() / 2 - 145 + 8, buttons + 18}, QColor(38, 82, 126)),
                               colourAt("立即支付's ground", {width() / 2 + 18 + 8, buttons + 18}, kBlue),
                           }));
}

TEST_F(DrawnPaymentsLook, WaitingPage)
{
    openFromAccountTab("vipCard");
    app.tap("立即开通");
    app.tap("立即支付");
    ASSERT_SOON(app.shows("支付处理中"));
    app.screenshot("look-waiting");
    EXPECT_TRUE(
        holds(app, {
                       fills("the bar's ground, 64 + 44 points high", {60, 2, 40, 100}, QColor(23, 23, 38)),
                       blank("no bar below 108 points", {0, 110, width(), 20}),
                       text("支付处理中", whiteOverBackground(0.6), 14),
                       text("返回个人中心", kWhite, 14),
                       blank("the buttons have no ground", {width() / 2 - 81 - 63, 0, 4, 0}),
                   }));
}

TEST_F(DrawnPaymentsLook, WithdrawalPage)
{
    openFromAccountTab("提现管理");
    ASSERT_SOON(app.shows("¥1288.5元"));
    app.screenshot("look-withdrawal");
    // The form's shadow: rgb(75, 134, 251) at 0.3, spread as a Gaussian of deviation 2.5 and 2 points down.
    // Its shape's edge, at the foot, is half as strong; a point beside the form is a Gaussian's 0.35 of it.
    const QColor shadow(75, 134, 251);
    const QRectF form = frameInWindow(app.item("sbg"));
    EXPECT_TRUE(holds(
        app, {
                 colourAt("the backdrop's left end", {2, 150}, QColor(81, 95, 236)),
                 frameOf("fakeS", {0, 56, width(), 30}),
                 text("账单", kWhite, 18),
                 colourAt("the form's shadow 2 under its foot", {form.center().x(), form.bottom() + 2},
                          over(shadow, 0.3 / 2, kBackground)),
                 colourAt("its shadow a point left of it", {form.left() - 1, form.center().y()},
                          over(shadow, 0.3 * 0.35, kBackground)),
                 colourAt("no shadow 10 under it", {form.center().x(), form.bottom() + 10}, kBackground),
             }));
    EXPECT_TRUE(barButtonStands());
}

TEST_F(DrawnPaymentsLook, WaysPage)
{
    addAccounts();
    openFromAccountTab("提现管理");
    app.tap("way");
    ASSERT_SOON(app.shows("银行卡"));
    app.screenshot("look-ways");
    const qreal list = 56;
    EXPECT_TRUE(holds(
        app,
        {
            colourAt("the transfer box's ground", {7.5 + 4, list + 10 + 58}, QColor(81, 95, 236)),
            text("转入钱包", kWhite, 14),
            text("没有添加转账方式时默认选择转入钱包", QColor(185, 191, 247), 12),
            frameOf("wayCard", {8, list + 82 + 5, width() - 16, 125}),
            colourAt("the bank card's row at its left", {12, list + 82 + 5 + 62}, QColor(126, 190, 253)),
            colourAt("the bank card's row at its right", {width() - 12, list + 82 + 5 + 62},
                     QColor(46, 135, 221)),
            colourAt("the add box's ground", {8 + 6, list + 82 + 135 + 115 + 7.5 + 50}, QColor(51, 55, 93)),
            text("添加账户", kWhite, 14),
            // In the box 8 points in: its picture at half the width less 46 and its word at half plus 10.
            placeOf("addAccountIcon", {8 + width() / 2 - 46, list + 82 + 135 + 115 + 7.5 + 32, 36, 36}),
            placeOf("添加账户", {8 + width() / 2 + 10, list + 82 + 135 + 115 + 7.5 + 41, 100, 20}),
        }));
}

TEST_F(DrawnPaymentsLook, Bills)
{
    openFromAccountTab("walletCard");
    app.tap("账单");
    ASSERT_SOON(app.shows("金币明细"));
    app.screenshot("look-bills");
    EXPECT_TRUE(holds(
        app, {
                 fills("the band under the titles", {0, 20 + 84, width(), 10}, whiteOverBackground(0.1)),
                 barLine(64),
                 blank("nothing more between the bar's line and the titles", {0, 65, 40, 8}),
                 text("金币明细", kCyan, 16, true),
                 text("现金明细", whiteOverBackground(0.5), 14),
             }));
}

TEST_F(DrawnPaymentsLook, PurchaseRecords)
{
    openFromAccountTab("vipCard");
    app.tap("充值记录");
    ASSERT_SOON(app.shows("会员") && app.shows("金币"));
    app.screenshot("look-purchase-records");
    EXPECT_TRUE(holds(app, {
                               text("会员", kAccent, 14),
                               text("金币", whiteOverBackground(0.6), 14),
                               barLine(56),
                               blank("the bar ends 56 points down", {0, 57, 40, 3}),
                               blank("no line under the titles", {0, 56 + 40, 40, 12}),
                           }));
    // Each title in the middle of its 80 x 30 button, 5 down the strip, at half the width less 100 and
    // plus 20.
    EXPECT_TRUE(holds(
        app,
        {
            writtenIn("会员", kAccent, {width() / 2 - 100, 56 + 5, 80, 30}, Qt::AlignHCenter),
            writtenIn("金币", whiteOverBackground(0.6), {width() / 2 + 20, 56 + 5, 80, 30}, Qt::AlignHCenter),
        }));
}

TEST_F(DrawnPaymentsLook, TransferRecords)
{
    openFromAccountTab("提现管理");
    app.tap("way");
    app.tap("转入钱包");
    app.tap("转金币记录");
    ASSERT_SOON(app.shows("日期"));
    app.screenshot("look-transfer-records");
    EXPECT_TRUE(holds(app, {
                               text("日期", kWhite, 14),
                               text("联系客服", kWhite, 16),
                           }));
    // The column titles in boxes of 100 by 20, 10 down the 40-point head under the bar: "日期" from the left
    // of its box at 28, "佣金" in the middle of its box at half the width less 50, "金币" to the right of its
    // box at the width less 128.
    EXPECT_TRUE(
        holds(app, {
                       writtenIn("日期", kWhite, {28, 56 + 10, 100, 20}, Qt::AlignLeft),
                       writtenIn("佣金", kWhite, {width() / 2 - 50, 56 + 10, 100, 20}, Qt::AlignHCenter),
                       writtenIn("金币", kWhite, {width() - 128, 56 + 10, 100, 20}, Qt::AlignRight),
                   }));
    EXPECT_TRUE(barButtonStands());
}

TEST_F(DrawnPaymentsLook, CoinUses)
{
    app.navigator().push<QVX_CoinUseRecsController>(); // No control leads here.
    ASSERT_SOON(app.shows("后台处理"));
    app.screenshot("look-coin-uses");
    const qreal rows = 56 + 40;
    EXPECT_TRUE(holds(
        app, {
                 text("后台处理", whiteOverBackground(0.6), 14),
                 fills("the line under the first row", {0, rows + 43, width(), 1}, whiteOverBackground(0.18)),
                 // The head's three titles centred in thirds of the width less 30, 30 high and 5 down.
                 writtenIn("用途", kWhite, {15, 56 + 5, (width() - 30) / 3, 30}, Qt::AlignHCenter),
                 writtenIn("变动", kWhite, {15 + (width() - 30) / 3, 56 + 5, (width() - 30) / 3, 30},
                           Qt::AlignHCenter),
                 writtenIn("余额", kWhite, {15 + 2 * (width() - 30) / 3, 56 + 5, (width() - 30) / 3, 30},
                           Qt::AlignHCenter),
                 blank("the bar ends 56 points down", {0, 57, 40, 3}),
             }));
}

TEST_F(DrawnPaymentsLook, WithdrawalHistory)
{
    {
        const auto world = service.world();
        world->state<demo::Payouts>().books[world->me().code].withdrawals = {
            {1, {7, PayoutAccount::BankCard, "6200000000001234", "示例银行", "林小满"}, 12050}};
    }
    openFromAccountTab("提现管理");
    app.tap("提现记录");
    ASSERT_SOON(app.shows("打款中"));
    app.screenshot("look-withdrawal-history");
    EXPECT_TRUE(holds(app, {
                               text("打款中", QColor(238, 192, 160), 14),
                               text("状态：", over(Qt::white, 0.6, QColor("#33375D")), 14),
                           }));
}

/// The empty view of the record lists and of the wallet's packages: the picture 100 x 100 at half the width
/// less 40; the text centred in (35, 112, W - 70, 44) under the picture's top, in white at 0.6.
TEST_F(DrawnPaymentsLook, EmptyViews)
{
    const auto emptyViewStands = [this](const QString &words) {
        ASSERT_SOON(app.shows(words));
        app.screenshot("look-empty");
        const qreal top = frameInWindow(app.item("errorPicture")).top();
        EXPECT_TRUE(holds(app, {
                                   placeOf("errorPicture", {width() / 2 - 40, top, 100, 100}),
                                   placeOf(words, {35, top + 112, width() - 70, 44}),
                                   text(words, whiteOverBackground(0.6), 14),
                               }));
    };
    openFromAccountTab("提现管理");
    app.tap("提现记录");
    emptyViewStands("还没有添加提现记录");

    service.faults().once("/app/api/coins/lists", Fault::data(QJsonArray()));
    app.navigator().push(route::Wallet{});
    emptyViewStands("充值系统暂不可用！");
}

TEST_F(DrawnPaymentsLook, AddAccount)
{
    openFromAccountTab("提现管理");
    app.tap("way");
    app.tap("添加账户");
    ASSERT_SOON(app.shows("银行卡") && app.shows("支付宝"));
    app.settle();
    app.screenshot("look-add-account");
    // The networks' heading and their buttons, in the form under the 56-point bar.
    const qreal form = 56;
    EXPECT_TRUE(holds(app, {
                               text("USDT", kAccent, 16, true),
                               text("银行卡", whiteOverBackground(0.6), 15),
                               barLine(56),
                               placeOf("提币网络", {8, form + 60, 100, 12}),
                               text("提币网络", kWhite, 12),
                               placeOf("network:TRC20", {10, form + 80, 80, 30}),
                               placeOf("network:ERC20", {10 + 90, form + 80, 80, 30}),
                               placeOf("network:BEP20", {10 + 2 * 90, form + 80, 80, 30}),
                               text("ERC20", kWhite, 12),
                           }));
}

TEST_F(DrawnPaymentsLook, ExchangeCentre)
{
    openFromAccountTab("VIP兑换");
    ASSERT_SOON(app.shows("请输入兑换码"));
    app.screenshot("look-exchange");
    EXPECT_TRUE(holds(app, {
                               fills("the bar's ground", {60, 2, 40, 58}, QColor(23, 23, 38)),
                               blank("the bar has no line", {0, 62, width(), 4}),
                           }));
}

TEST_F(DrawnPaymentsLook, ALifetimePlansCoinPriceStandsWholeBesideTheBuyButton)
{
    app.start();
    app.navigator().push(route::VipCentre{});
    app.tap("永久会员");
    ASSERT_SOON(app.shows("金币支付3980金币") && app.shows("永久会员  限时折扣"));
    app.screenshot("vip-lifetime");
    const QRectF button = frameInWindow(app.item("gozhifuClick"));
    for (const char *line : {"金币支付3980金币", "永久会员  限时折扣"}) {
        QQuickItem *label = app.item(line);
        EXPECT_FALSE(label->property("truncated").toBool()) << line << " is shown whole";
        EXPECT_LE(paintedFrameOf(label).right(), button.left()) << line << " stops short of the button";
    }
}

TEST_F(DrawnPaymentsLook, AWalletAddressStaysOnOneLineInsideItsCard)
{
    const QString address = "TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE"; // 34 characters
    app.start();
    {
        const auto world = service.world();
        world->state<demo::Payouts>().books[world->me().code].accounts = {
            {9, PayoutAccount::Usdt, address, "TRC20", ""}};
    }
    app.navigator().push(route::Withdrawal{});
    app.tap("way");
    ASSERT_SOON(app.shows("wayCard"));
    app.screenshot("withdrawal-ways-usdt");
    // The text on the card that holds the address, however the card sets its lines.
    QQuickItem *card = app.item("wayCard");
    QQuickItem *label = nullptr;
    const std::function<void(QQuickItem *)> find = [&](QQuickItem *item) {
        if (item->property("text").toString().contains("钱包地址：" + address))
            label = item;
        for (QQuickItem *child : item->childItems())
            find(child);
    };
    find(card);
    ASSERT_TRUE(label) << "the card shows the address";
    EXPECT_FALSE(label->property("truncated").toBool()) << "the address is shown whole";
    EXPECT_EQ(label->property("lineCount").toInt(), label->property("text").toString().count('\n') + 1)
        << "no line of it wraps";
    EXPECT_TRUE(frameInWindow(card).contains(paintedFrameOf(label))) << "it lies inside its card";
}

} // namespace
} // namespace fenniq::test
