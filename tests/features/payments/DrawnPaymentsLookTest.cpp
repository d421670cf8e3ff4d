#include "PaymentsJourney.h"

namespace fenniq::test {
namespace {

/// Where `item` lies in the window.
QRectF frameOf(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

/// Where the text of `label` is drawn in the window, as wide as it is painted.
QRectF paintedFrameOf(QQuickItem *label)
{
    const QRectF frame = frameOf(label);
    return {frame.topLeft(),
            QSizeF(label->property("paintedWidth").toReal(), label->property("paintedHeight").toReal())};
}

class DrawnPaymentsLook : public PaymentsJourney {};

TEST_F(DrawnPaymentsLook, ALifetimePlansCoinPriceStandsWholeBesideTheBuyButton)
{
    app.start();
    app.navigator().push(route::VipCentre{});
    app.tap("永久会员");
    ASSERT_SOON(app.shows("金币支付3980金币") && app.shows("永久会员  限时折扣"));
    app.screenshot("vip-lifetime");
    const QRectF button = frameOf(app.item("gozhifuClick"));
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
    ASSERT_SOON(app.shows("钱包地址：" + address));
    app.screenshot("withdrawal-ways-usdt");
    QQuickItem *label = app.item("钱包地址：" + address);
    EXPECT_FALSE(label->property("truncated").toBool()) << "the address is shown whole";
    EXPECT_EQ(label->property("lineCount").toInt(), 1);
    const QRectF card = frameOf(app.item("wayCard"));
    EXPECT_TRUE(card.contains(paintedFrameOf(label))) << "it lies inside its card";
}

} // namespace
} // namespace fenniq::test
