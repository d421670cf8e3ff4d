#include "BlankPage.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Journey.h"
#include "ui/alerts/QVX_TryOverAlert.h"

#include <QEasingCurve>

using namespace std::chrono_literals;

namespace fenniq::test {
namespace {

// The card rests 100 points above the middle of the window, and comes from half the window and 100 points
// lower, just below its bottom edge.
constexpr double kAboveMiddle = 100;

/// How far the card has come up in `shown`, from 0 below the window to 1 at rest. Its top edge is looked for
/// down the middle of the window.
double cardProgress(const QImage &shown)
{
    const qreal ratio = shown.devicePixelRatio();
    const double height = shown.height() / ratio;
    const double rest = height / 2 - kAboveMiddle;
    const int x = shown.width() / 2;
    const int start = int((rest - 10) * ratio);
    const int around = qGray(shown.pixel(x, start));
    int top = shown.height();
    for (int y = start; y < shown.height(); ++y) {
        if (std::abs(qGray(shown.pixel(x, y)) - around) > 60) {
            top = y;
            break;
        }
    }
    return (height - top / ratio) / (height / 2 + kAboveMiddle);
}

class Notice : public Journey {
protected:
    void SetUp() override
    {
        app.start();
        app.navigator().push<BlankPage>();
        app.settle();
    }
};

TEST_F(Notice, ComesUpEasingInEachTimeItIsShownAndGoesAtOnce)
{
    constexpr auto kFrame = 16ms;
    constexpr double kSlideTime = 300;
    const QPoint above(app.window().width() / 2, 150); // In the dim, clear of the card.
    for (const char *text : {"今晚例行维护，期间可能短暂无法播放。", "维护已提前结束。"}) {
        QList<std::pair<double, double>> seen; // Milliseconds since the show, and how far the card had come.
        QList<QRgb> dims;
        {
            AnimationClock clock;
            QVX_TryOverAlert::show(app.context(), text);
            for (int step = 0; step * kFrame.count() <= kSlideTime + 3 * kFrame.count(); ++step) {
                const QImage shown = app.grab();
                seen.append({double(step * kFrame.count()), cardProgress(shown)});
                dims.append(shown.pixel(above * shown.devicePixelRatio()));
                if (step == 9)
                    app.screenshot("notice-coming-up", shown);
                clock.step(kFrame);
            }
        }
        EXPECT_LT(strayFrom(seen, easedIn, kSlideTime), 0.012)
            << "it comes up from below the window along the ease-in curve in " << kSlideTime << " ms, not as "
            << testing::PrintToString(seen);
        EXPECT_EQ(dims.count(dims.first()), dims.size()) << "the page is dimmed at once";
    }
    app.screenshot("notice");

    AnimationClock clock;
    app.tap("关闭");
    clock.step(kFrame);
    const QImage next = app.grab();
    app.screenshot("notice-closed", next);
    EXPECT_TRUE(Screen::drawsNothingIn(next, {{}, app.window().size()})) << "neither card nor dim is left";
}

} // namespace
} // namespace fenniq::test
