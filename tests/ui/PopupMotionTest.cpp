#include "BlankPage.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Items.h"
#include "support/journey/Journey.h"
#include "support/journey/Look.h"
#include "ui/alerts/QVX_AlertManagerController.h"
#include "ui/alerts/QVX_KMAlert.h"
#include "ui/alerts/UpdateAlert.h"
#include "ui/share/QVX_KQShareAlert.h"
#include "ui/share/QVX_ShareImgAlert.h"

using namespace std::chrono_literals;

namespace fenniq::test {
namespace {

constexpr auto kFrame = 16ms;

class PopupMotion : public Journey {
protected:
    void SetUp() override
    {
        app.start();
        page = app.navigator().push<BlankPage>();
        app.settle();
    }

    /// Where the alert's update button lies, also while it is still below the window.
    qreal updateButtonTop() const
    {
        const QList<QQuickItem *> found = itemsNamed(app.window().contentItem(), "update");
        return found.isEmpty() ? qQNaN() : look::frameInWindow(found.first()).top();
    }

    QRgb pixelAt(const QImage &shown, QPointF point) const
    {
        return shown.pixel((point * shown.devicePixelRatio()).toPoint());
    }

    BlankPage *page = nullptr;
};

// Each is laid over the window and taken off it: whole in its first frame, gone in the next after it closes.
TEST_F(PopupMotion, TheAlertsAndShareViewsComeAndGoAtOnce)
{
    const QPointF inTheDim(5, 40); // Clear of every card.
    const struct {
        const char *name;
        std::function<void()> show;
        QString control; // A control of the pop-up, whose place and look must not move.
        std::function<void()> close;
    } popups[] = {
        {"two-button alert",
         [&] {
             QVX_KMAlert::show(
                 page, {.title = "提示", .summary = "确定吗？", .leftTitle = "取消", .rightTitle = "确定"});
         },
         "alertRight", [&] { app.tap("alertLeft"); }},
        {"share pop-up", [&] { QVX_KQShareAlert::show(app.context()); }, "card",
         [&] { app.top<QVX_KQShareAlert>()->close(); }},
        {"share poster", [&] { QVX_ShareImgAlert::show(app.context()); }, "", {}},
    };
    for (const auto &[name, show, control, close] : popups) {
        SCOPED_TRACE(name);
        const QImage page = app.grab();
        QImage first;
        QRectF firstFrame;
        QImage rest;
        {
            AnimationClock clock;
            show();
            QCoreApplication::processEvents();
            first = app.grab();
            if (!control.isEmpty())
                firstFrame = look::frameInWindow(app.item(control));
            // Far past any fade, but short of the poster's own save, which its timer waits for.
            for (int step = 0; step < 10; ++step)
                clock.step(kFrame);
            rest = app.grab();
            EXPECT_NE(pixelAt(rest, inTheDim), pixelAt(page, inTheDim)) << "the page is dimmed";
            EXPECT_EQ(pixelAt(first, inTheDim), pixelAt(rest, inTheDim)) << "dimmed in the first frame";
            if (!control.isEmpty()) {
                const QRectF frame = look::frameInWindow(app.item(control));
                EXPECT_EQ(firstFrame, frame) << "in place and at full size in the first frame";
                const QPointF inside = frame.topLeft() + QPointF(6, frame.height() / 2);
                EXPECT_EQ(pixelAt(first, inside), pixelAt(rest, inside)) << "drawn whole in the first frame";
            }
            if (close) {
                close();
                clock.step(kFrame);
                EXPECT_TRUE(Screen::drawsNothingIn(app.grab(), {{}, app.window().size()}))
                    << "neither card nor dim is left a frame after it closed";
            }
        }
        if (!close) { // The poster saves its picture and goes by itself.
            ASSERT_SOON(!app.top<QVX_ShareImgAlert>());
        }
        app.settle();
    }
}

// As the system's alerts do: it settles in from a little larger as it and the dim fade in, and it fades out
// where it stands, the dim with it.
TEST_F(PopupMotion, TheSystemAlertsSettleInAndFadeOut)
{
    const QPointF inTheDim(5, 40);
    const QImage bare = app.grab();
    const auto between = [](QRgb seen, QRgb from, QRgb to) {
        const auto within = [](int value, int one, int other) {
            return value >= std::min(one, other) && value <= std::max(one, other);
        };
        return seen != from && seen != to && within(qRed(seen), qRed(from), qRed(to))
               && within(qGreen(seen), qGreen(from), qGreen(to))
               && within(qBlue(seen), qBlue(from), qBlue(to));
    };
    // As drawn, scaled, also while it is still unseen.
    const auto cardFrame = [&] {
        const QList<QQuickItem *> found = itemsNamed(app.window().contentItem(), "dialogCard");
        return found.isEmpty() ? QRectF() : found.first()->mapRectToScene(found.first()->boundingRect());
    };
    const auto scale = [&] { return cardFrame().width() / 310; };

    AnimationClock clock;
    QVX_KMAlert::showSystemAlert(
        app.context(), page,
        {.summary = "清除缓存会导致原有缓存文件丢失", .leftTitle = "清除", .rightTitle = "放弃"});
    QCoreApplication::processEvents();
    QList<qreal> scales{scale()};
    QList<QImage> coming{app.grab()};
    for (int step = 0; step * kFrame.count() < 300; ++step) {
        clock.step(kFrame);
        scales.append(scale());
        coming.append(app.grab());
    }
    const QImage rest = coming.last();
    const QRectF card = cardFrame();
    const QPointF inside = card.topLeft() + QPointF(card.width() / 2, 8);
    EXPECT_GT(scales.first(), 1.15) << "it starts larger";
    EXPECT_DOUBLE_EQ(scales.last(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(scales, std::greater<>()) && scales[6] < 1.15 && scales[6] > 1.005)
        << "and shrinks to its size over about a quarter of a second: " << testing::PrintToString(scales);
    EXPECT_EQ(pixelAt(coming.first(), inside), pixelAt(bare, inside)) << "the card is not yet seen";
    EXPECT_EQ(pixelAt(coming.first(), inTheDim), pixelAt(bare, inTheDim)) << "nor the dim";
    EXPECT_TRUE(between(pixelAt(coming[4], inTheDim), pixelAt(bare, inTheDim), pixelAt(rest, inTheDim)))
        << "the dim fades in";
    EXPECT_TRUE(between(pixelAt(coming[4], inside), pixelAt(bare, inside), pixelAt(rest, inside)))
        << "and the card with it";

    app.tap("alertRight");
    QList<QImage> going;
    for (int step = 0; step * kFrame.count() < 300; ++step) {
        clock.step(kFrame);
        going.append(app.grab());
        if (const QRectF frame = cardFrame(); !frame.isEmpty()) {
            EXPECT_EQ(frame, card) << "it fades where it stands, at " << step;
        }
    }
    EXPECT_TRUE(between(pixelAt(going[3], inside), pixelAt(rest, inside), pixelAt(bare, inside)))
        << "it fades out";
    EXPECT_TRUE(between(pixelAt(going[3], inTheDim), pixelAt(rest, inTheDim), pixelAt(bare, inTheDim)))
        << "and the dim with it";
    EXPECT_TRUE(Screen::drawsNothingIn(going.last(), {{}, app.window().size()}));
}

// Presented over the page: it comes up from below, the page is dimmed once it is there, and it goes back down
// with the dim.
TEST_F(PopupMotion, TheUpdateAlertComesUpAndTheDimFollowsOnceItIsThere)
{
    const QPointF top(5, 40);
    const QPointF bottom(5, app.window().height() - 5);
    const QRgb undimmed = pixelAt(app.grab(), top);
    QList<qreal> places;
    AnimationClock clock;
    QVX_AlertManagerController::showUpdateAlert(app.context());
    QCoreApplication::processEvents();
    for (int step = 0; step * kFrame.count() < 300; ++step) {
        const QImage shown = app.grab();
        EXPECT_EQ(pixelAt(shown, top), undimmed) << "not dimmed while it comes, at " << step;
        places.append(updateButtonTop());
        clock.step(kFrame);
    }
    for (int step = 0; step < 5; ++step)
        clock.step(kFrame);
    const QImage rest = app.grab();
    const QColor dimmed(qRound(qRed(undimmed) * 0.7), qRound(qGreen(undimmed) * 0.7),
                        qRound(qBlue(undimmed) * 0.7));
    EXPECT_TRUE(look::colourAt("dimmed by black at 30 %", top, dimmed).check(rest, nullptr));
    places.append(updateButtonTop());
    EXPECT_TRUE(std::ranges::is_sorted(places, std::greater<>()) && places.first() > places.last() + 300)
        << "it comes up from below: " << testing::PrintToString(places);

    app.top<UpdateAlert>()->navigationBarDidTapBack();
    for (int step = 0; step * kFrame.count() < 150; ++step)
        clock.step(kFrame);
    const QImage leaving = app.grab();
    EXPECT_EQ(pixelAt(leaving, top), undimmed) << "the dim goes down with it";
    EXPECT_EQ(pixelAt(leaving, bottom), pixelAt(rest, bottom)) << "and is still under it";
    for (int step = 0; step < 20; ++step)
        clock.step(kFrame);
    EXPECT_TRUE(Screen::drawsNothingIn(app.grab(), {{}, app.window().size()}));
}

} // namespace
} // namespace fenniq::test
