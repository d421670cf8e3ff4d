#include "PaymentsJourney.h"
#include "features/payments/purchase/PaySheet.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Drawing.h"

#include <QEasingCurve>

using namespace std::chrono_literals;

namespace fenniq::test {
namespace {

/// A white page, against which the sheet and its dim stand out.
class WhitePage : public QVX_BaseViewController {
public:
    explicit WhitePage(Context &context)
        : QVX_BaseViewController(context, "Test/EmptyPage")
    {
    }
};

constexpr QRgb kSheetGround = qRgb(30, 30, 30);

/// Where the sheet's top edge is in `shown`, in points from the window's top: the first pixel down the middle
/// that has the sheet's colour. The window's height where there is none.
double sheetTop(const QImage &shown)
{
    const qreal ratio = shown.devicePixelRatio();
    const int x = shown.width() / 2;
    for (int y = 0; y < shown.height(); ++y) {
        if (channelDifference(shown.pixel(x, y), kSheetGround) <= 8)
            return y / ratio;
    }
    return shown.height() / ratio;
}

class PaySheetMotion : public PaymentsJourney {
protected:
    void SetUp() override
    {
        app.start();
        app.navigator().push<WhitePage>();
        app.settle();
    }

    /// A package with two ways of one channel each.
    static Goods twoWays()
    {
        const PaymentModel way{.pay_list = QList{PayDetail{.id = 1, .name = QString("快捷")}},
                               .name = QString("示例钱包")};
        return Goods::package({.id = 3, .coins = 180, .payment = QList{way, way}});
    }
};

TEST_F(PaySheetMotion, IsThereAtOnceAndSlidesAllButItsTopDownInAThirdOfASecond)
{
    constexpr auto kFrame = 16ms;
    constexpr double kSlideTime = 300;
    const double height = app.window().height();
    constexpr double kSheetHeight = 71 * 2 + 231; // 373
    constexpr double kTravel = kSheetHeight - 81; // 292
    const QPoint inDim(app.window().width() / 2, 100);

    AnimationClock clock;
    PaySheet::show(app.context(), twoWays());
    clock.step(kFrame);
    const QImage first = app.grab();
    EXPECT_NEAR(sheetTop(first), height - kSheetHeight, 2) << "the sheet is at rest in the first frame";
    const QRgb dim = first.pixel(inDim * first.devicePixelRatio());
    EXPECT_LE(channelDifference(dim, qRgb(153, 153, 153)), 8) << "the page is dimmed by black at 0.4 at once";
    app.screenshot("pay-sheet-shown", first);

    app.tap("再想想");
    QList<std::pair<double, double>> seen; // Milliseconds since the tap, and how far down the sheet had gone.
    bool dimSteady = true;
    for (int step = 0; step * kFrame.count() < kSlideTime - kFrame.count(); ++step) {
        const QImage shown = app.grab();
        seen.append({double(step * kFrame.count()), sheetTop(shown) - (height - kSheetHeight)});
        dimSteady = dimSteady && shown.pixel(inDim * shown.devicePixelRatio()) == dim;
        if (step == 9)
            app.screenshot("pay-sheet-leaving", shown);
        clock.step(kFrame);
    }
    EXPECT_LT(strayFrom(seen, easedInOut, kSlideTime, 0, kTravel), 3)
        << "it slides " << kTravel << " points down, slow at both ends, in " << kSlideTime << " ms, not as "
        << testing::PrintToString(seen);
    EXPECT_TRUE(dimSteady) << "the dim stays as it is until the sheet goes";

    for (int step = 0; step < 3; ++step)
        clock.step(kFrame);
    const QImage gone = app.grab();
    app.screenshot("pay-sheet-gone", gone);
    EXPECT_TRUE(Screen::drawsNothingIn(gone, {{}, app.window().size()}))
        << "neither sheet nor dim is left once the slide has ended";
    ASSERT_SOON(!app.navigator().find<PaySheet>());
}

} // namespace
} // namespace fenniq::test
