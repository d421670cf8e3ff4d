#include "PaymentsJourney.h"
#include "features/payments/purchase/QVX_VIPCenterController.h"
#include "features/payments/purchase/QVX_WaitChargeController.h"
#include "features/payments/withdrawal/QVX_CAccountController.h"
#include "features/payments/withdrawal/QVX_TixiController.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Items.h"

#include <cmath>

using namespace std::chrono_literals;

namespace fenniq::test {
namespace {

constexpr auto kFrame = 16ms;

/// How the pages that pay and that add a withdrawal account come and go: each is pushed or popped at once or
/// sliding, as the page that opens or closes it asks.
class PaymentPagesMotion : public PaymentsJourney {
protected:
    void SetUp() override
    {
        service.world()->me().phone = "13800138000";
        app.start();
    }

    /// Where the first item called `name` stands across the window, in points; NaN while none is drawn.
    double leftOf(const QString &name) const
    {
        const QList<QQuickItem *> found = itemsNamed(app.window().contentItem(), name);
        return found.isEmpty() ? NAN : found.first()->mapToScene({0, 0}).x();
    }

    /// Where `name` stands in each frame over the next `time`, the first frame included.
    QList<double> framesOf(AnimationClock &clock, const QString &name, std::chrono::milliseconds time = 400ms)
    {
        QList<double> frames;
        for (auto passed = 0ms; passed < time; passed += kFrame) {
            clock.step(kFrame);
            frames.append(leftOf(name));
        }
        return frames;
    }
};

/// Whether the item went from where it rests to the right, off the window, in steps that never go back, and
/// was seen on the way, past half of it, in at least three frames.
testing::AssertionResult slidRight(const QList<double> &seen, double rest, double width)
{
    double last = rest;
    int moving = 0;
    for (const double left : seen) {
        if (std::isnan(left) || left >= width)
            break;
        if (left < last)
            return testing::AssertionFailure() << "back at " << left << " after " << last;
        moving += left > rest;
        last = left;
    }
    if (moving < 3 || last < (rest + width) / 2)
        return testing::AssertionFailure() << "moved in " << moving << " frames, up to " << last;
    return testing::AssertionSuccess();
}

// The waiting page comes without sliding, over the plan that was paid for, and its back button slides it
// away.
TEST_F(PaymentPagesMotion, TheWaitingPageIsThereAtOnceAndSlidesAwayOnBack)
{
    app.navigator().push(route::VipCentre{});
    app.tap("立即开通");
    const double width = app.window().width();
    double rest = NAN;
    QList<double> arriving;
    {
        AnimationClock clock;
        app.tap("立即支付");
        ASSERT_SOON(app.top<QVX_WaitChargeController>());
        arriving = framesOf(clock, "返回个人中心", 3 * kFrame);
        rest = arriving.last();
    }
    ASSERT_FALSE(std::isnan(rest));
    EXPECT_LT(rest, width / 2);
    for (const double left : arriving)
        EXPECT_EQ(left, rest) << "whole from its first frame";
    app.settle();

    AnimationClock clock;
    app.tap("back");
    EXPECT_TRUE(slidRight(framesOf(clock, "返回个人中心"), rest, width));
    EXPECT_TRUE(app.top<QVX_VIPCenterController>());
}

// A saved account's form is gone at once, and the ways page under it slides away to the withdrawal page.
TEST_F(PaymentPagesMotion, ASavedAccountsFormGoesAtOnceAndTheWaysPageSlidesAway)
{
    app.navigator().push(route::Withdrawal{});
    app.tap("way");
    const double width = app.window().width();
    const double rest = app.item("添加账户")->mapToScene({0, 0}).x();
    app.tap("添加账户");
    ASSERT_SOON(app.top<QVX_CAccountController>());
    app.type("account", "0xSampleAddress0000000000000000000000009a7c");
    app.settle();

    AnimationClock clock;
    app.tap("保存");
    ASSERT_SOON(app.toasted("添加成功", ToastKind::Success));
    QList<double> form;
    QList<double> ways;
    for (auto passed = 0ms; passed < 400ms; passed += kFrame) {
        clock.step(kFrame);
        form.append(leftOf("保存"));
        ways.append(leftOf("添加账户"));
    }
    for (const double left : form)
        EXPECT_TRUE(std::isnan(left)) << "the form drawn at " << left;
    EXPECT_TRUE(slidRight(ways, rest, width));
    EXPECT_TRUE(app.top<QVX_TixiController>());
}

} // namespace
} // namespace fenniq::test
