#include "BandedPage.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Drawing.h"
#include "support/journey/Journey.h"

using namespace std::chrono_literals;

namespace fenniq::test {
namespace {

constexpr auto kFrameTime = 16ms;
const QColor kUnder(40, 40, 200);
const QColor kPresented(200, 40, 40);
const QColor kPushed(40, 160, 40);

/// Where the band of `colour` begins in `shown`, in points from the window's top-left: its top edge down the
/// middle and its left edge along its middle; (-1, -1) where it is not drawn whole, as while it fades.
QPointF bandAt(const QImage &shown, QColor colour)
{
    const qreal ratio = shown.devicePixelRatio();
    const auto matches = [&](int x, int y) {
        return channelDifference(shown.pixel(x, y), colour.rgb()) <= 4;
    };
    int top = -1;
    for (int y = 0; y < shown.height() && top < 0; ++y) {
        if (matches(shown.width() / 2, y))
            top = y;
    }
    const int middle = top + int(50 * ratio);
    if (top < 0 || middle >= shown.height())
        return {-1, -1};
    int left = -1;
    for (int x = 0; x < shown.width() && left < 0; ++x) {
        if (matches(x, middle))
            left = x;
    }
    return QPointF(left, top) / ratio;
}

class PageMotion : public Journey {
protected:
    void SetUp() override
    {
        app.start();
        app.navigator().push<BandedPage>(kUnder);
        app.settle();
    }

    /// Where the bands of `colours` lie in each frame over the first `time` after `act`.
    QList<QList<QPointF>> framesAfter(const std::function<void()> &act, const QList<QColor> &colours,
                                      std::chrono::milliseconds time = 400ms)
    {
        QList<QList<QPointF>> frames;
        AnimationClock clock;
        act();
        for (int step = 0; step * kFrameTime < time; ++step) {
            clock.step(kFrameTime);
            const QImage shown = app.grab();
            QList<QPointF> places;
            for (const QColor &colour : colours)
                places.append(bandAt(shown, colour));
            frames.append(places);
        }
        return frames;
    }
};

/// Whether the band went straight down from where it rests, to below the window, in steps that never go back.
testing::AssertionResult wentDown(const QList<QList<QPointF>> &frames, int band, qreal height)
{
    qreal lastTop = 200;
    int drawn = 0;
    for (const QList<QPointF> &places : frames) {
        const QPointF place = places[band];
        if (place == QPointF(-1, -1))
            break;
        if (place.x() != 0 || place.y() < lastTop)
            return testing::AssertionFailure()
                   << "at " << place.x() << ", " << place.y() << " after " << lastTop;
        lastTop = place.y();
        ++drawn;
    }
    if (drawn < 5 || lastTop < height - 150)
        return testing::AssertionFailure() << "seen in " << drawn << " frames, down to " << lastTop;
    if (frames.last()[band] != QPointF(-1, -1))
        return testing::AssertionFailure() << "still drawn at the end";
    return testing::AssertionSuccess();
}

// A stack presented without sliding slides down as it is closed, and what was pushed onto it, or onto one
// that slid up, goes down with it instead of sliding to the side.
TEST_F(PageMotion, APresentedStackGoesDownWholeHoweverItCame)
{
    const qreal height = app.window().height();
    const struct {
        const char *name;
        bool atOnce;
        bool pushes;
    } cases[] = {{"presented at once", true, false},
                 {"presented at once, with a page pushed", true, true},
                 {"slid up, with a page pushed", false, true}};
    for (const auto &[name, atOnce, pushes] : cases) {
        SCOPED_TRACE(name);
        auto *presented = atOnce ? app.navigator().presentAtOnce<BandedPage>(kPresented)
                                 : app.navigator().present<BandedPage>(kPresented);
        if (pushes)
            app.navigator().push<BandedPage>(kPushed);
        app.settle();
        const auto frames = framesAfter([&] { app.navigator().close(presented); }, {kPresented, kPushed});
        EXPECT_TRUE(wentDown(frames, pushes ? 1 : 0, height));
        EXPECT_EQ(frames.last()[0], QPointF(-1, -1));
        app.settle();
        EXPECT_EQ(bandAt(app.grab(), kUnder), QPointF(0, 200)) << "the page below is back";
    }
}

// Closed by itself, a page pushed onto a stack presented at once still slides back to the right.
TEST_F(PageMotion, APageClosedOnItsOwnSlidesAwayAsItCame)
{
    app.navigator().presentAtOnce<BandedPage>(kPresented);
    auto *pushed = app.navigator().push<BandedPage>(kPushed);
    app.settle();
    const auto frames = framesAfter([&] { app.navigator().close(pushed); }, {kPresented, kPushed});
    bool aside = false;
    for (const QList<QPointF> &places : frames) {
        if (places[1] != QPointF(-1, -1)) {
            EXPECT_EQ(places[1].y(), 200) << "it keeps its height";
            aside = aside || places[1].x() > 20;
        }
    }
    EXPECT_TRUE(aside) << "it goes to the right";
    EXPECT_EQ(frames.last()[0], QPointF(0, 200)) << "the stack under it stays";
}

// A pushed page comes and goes each way as asked: pushed at once it is whole in its first frame and still
// slides away when it is popped; pushed sliding and closed at once, it is gone in the next frame.
TEST_F(PageMotion, APushedPageComesAndGoesEachWayAsAsked)
{
    const QPointF rest(0, 200);
    BandedPage *atOnce = nullptr;
    const auto arriving = framesAfter([&] { atOnce = app.navigator().pushAtOnce<BandedPage>(kPushed); },
                                      {kPushed}, 3 * kFrameTime);
    for (const QList<QPointF> &places : arriving)
        EXPECT_EQ(places[0], rest) << "whole from its first frame";
    app.settle();
    const auto popped = framesAfter([&] { app.navigator().close(atOnce); }, {kPushed});
    bool aside = false;
    for (const QList<QPointF> &places : popped)
        aside = aside || (places[0].x() > 20 && places[0].y() == 200);
    EXPECT_TRUE(aside) << "it slides to the right";
    app.settle();

    auto *pushed = app.navigator().push<BandedPage>(kPushed);
    app.settle();
    const auto closed =
        framesAfter([&] { app.navigator().closeAtOnce(pushed); }, {kPushed, kUnder}, 3 * kFrameTime);
    for (const QList<QPointF> &places : closed) {
        EXPECT_EQ(places[0], QPointF(-1, -1)) << "gone at once";
        EXPECT_EQ(places[1], rest) << "the page below is back";
    }
}

} // namespace
} // namespace fenniq::test
