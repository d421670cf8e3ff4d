/*
 * Opens the video pager over a playing home feed and checks what swipes, drags and taps do to it,
 * what passes between it and its opener, and what closing it leaves. Each test goes through open,
 * which first gets the home feed playing, so that kFirst playing again tells of a closed pager.
 * Faults and changes to the service's world must be set before the step that meets them.
 */
#include "Watching.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Look.h"

#include <QTest>

namespace fenniq::test {
namespace {

using demo::Fault;

class ListPager : public Watching {
protected:
    void open(const route::VideoPager &route)
    {
        startWith({kFirst});
        ASSERT_TRUE(plays(kFirst));
        // Taken before the pager is presented, because player() is asked for the pager's player
        // afterwards.
        const QVX_PlayerView &homePlayer = player();
        app.navigator().presentAtOnce(route);
        EXPECT_EQ(homePlayer.playerStatu(), QVX_PlayerView::PlayerStatu::Pause);
    }
};

TEST_F(ListPager, FillsABareVideoAndClampsTheIndex)
{
    // Index 7 in a list of two is clamped to 1, which is kSecond. The entries carry nothing but an
    // id, so the title shown must come from elsewhere than the route.
    open({.videos = {{.id = kLandscape}, {.id = kSecond}}, .currentIndex = 7});
    ASSERT_TRUE(plays(kSecond));
    EXPECT_TRUE(app.shows(video(kSecond).title));
    app.screenshot("pager");
    swipe();
    EXPECT_FALSE(pager().feed()->isLoading());

    const QPoint slider = app.item("playerSlider")->mapToScene({100, 20}).toPoint();
    QTest::mousePress(&app.window(), Qt::LeftButton, {}, slider);
    EXPECT_FALSE(app.shows("favorItem"));
    app.screenshot("pager-scrubbing");
    QTest::mouseRelease(&app.window(), Qt::LeftButton, {}, slider);
    EXPECT_TRUE(app.shows("favorItem"));

    app.tap("返回");
    ASSERT_TRUE(plays(kFirst));
}

TEST_F(ListPager, ADragThatBeginsInTheBottomBandNeitherTurnsNorPauses)
{
    open({.videos = {{.id = kSecond}, {.id = kLandscape}}});
    ASSERT_TRUE(plays(kSecond));
    const int bottom = app.window().height();
    // Above the slider the band lies over the video itself, where a tap pauses: a drag is no tap.
    for (const QPoint start : {QPoint(150, bottom - 94), QPoint(6, bottom - 60), QPoint(384, bottom - 20)}) {
        app.settle();
        const double played = player().playedValue();
        app.dragFrom(start, {0, -300});
        app.settle();
        EXPECT_EQ(pager().feed()->currentIndex(), 0) << start.x() << ',' << start.y();
        ASSERT_SOON(player().playedValue() > played + 0.6)
            << "it plays on, " << start.x() << ',' << start.y();
        EXPECT_FALSE(player().pausedByUser()) << start.x() << ',' << start.y();
    }
    // The band ends between 94 and 96 points from the bottom: the drag from 94 left the index at
    // 0, the same drag from 96 turns.
    app.dragFrom({150, bottom - 96}, {0, -300});
    ASSERT_TRUE(plays(kLandscape));
}

TEST_F(ListPager, AsksItsOpenerForMoreOnlyOnAPullPastTheLastVideo)
{
    int asked = 0;
    open({.videos = {{.id = kSecond}, {.id = kLandscape}}, .loadData = [&](const auto &) { ++asked; }});
    ASSERT_TRUE(plays(kSecond));
    swipe();
    ASSERT_TRUE(plays(kLandscape));
    EXPECT_EQ(asked, 0) << "reaching the last video asks for nothing";
    swipe();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(pager().feed()->currentIndex(), 1);
}

TEST_F(ListPager, TradesVideosWithItsOpenerAndKeepsTheRightsItHas)
{
    route::VideoPager::Receiver receiver;
    HomeVideoModel changed;
    open({.videos = {{.id = kSecond}},
          .loadData = [&](const auto &given) { receiver = given; },
          .videoChanged = [&](const HomeVideoModel &video) { changed = video; }});
    ASSERT_TRUE(plays(kSecond));
    app.tap("点赞");
    EXPECT_TRUE(changed.id == kSecond && changed.is_my_like == true);
    swipe();
    ASSERT_TRUE(receiver && pager().feed()->isLoading());
    // kSecond is handed over again, yet the next swipe reaches kLandscape, so the repeat takes no
    // place of its own.
    receiver({{.id = kSecond}, {.id = kLandscape}});
    EXPECT_FALSE(pager().feed()->isLoading());

    swipe();
    ASSERT_TRUE(plays(kLandscape));
    swipe(200);
    ASSERT_TRUE(plays(kSecond));
    // kSecond was shown twice and kLandscape once, so a count of 2 means that going back asked for
    // no rights again.
    EXPECT_EQ(service.count(kRights), 2);

    const QPointer page = app.top<QVX_AcountVideoPlayController>();
    app.tap("返回");
    ASSERT_SOON(!page);
    // The opener may answer after the page is gone. Nothing is checked here but that the call
    // returns.
    receiver({{.id = kFirst}});
}

TEST_F(ListPager, WhatCannotPlayStopsThePreviousVideoAndLeavesNoHud)
{
    open({.videos = {{.id = kSecond}, {.title = "no id"}, {.id = kLandscape}}});
    ASSERT_TRUE(plays(kSecond));
    swipe();
    EXPECT_FALSE(player().hasPicture() || app.showsHud());

    // The faults are met in this order: the swipe gets the null answer and stays silent, the first
    // short drag gets the refusal and its toast, and the second finds none left and plays.
    service.faults().once(kRights, Fault::data(QJsonValue::Null));
    service.faults().once(kRights, Fault::refuse(400, "视频已下架"));
    swipe();
    ASSERT_SOON(!app.showsHud());
    EXPECT_TRUE(app.toasts.isEmpty());
    swipe(-20);
    ASSERT_SOON(app.toasted("视频已下架", ToastKind::Error));
    swipe(-20);
    ASSERT_TRUE(plays(kLandscape));
}

TEST_F(ListPager, FetchingAFailedVideoAgainRefreshesTheOpenerAndCloses)
{
    // Optional, so that a handler never called differs from one called with false.
    std::optional<bool> told;
    service.world()->video(kSecond)->play = "file:///etc/hostname";
    open({.videos = {{.id = kSecond}}, .goVerbOrRefreshActionHandler = [&](bool flag) { told = flag; }});
    app.tap("重新获取");
    EXPECT_EQ(told, false);
    ASSERT_TRUE(plays(kFirst));
}

// It came without sliding, and goes down whole when it is closed, rather than fade where it stands.
TEST_F(ListPager, SlidesDownWhenItIsClosed)
{
    using namespace std::chrono_literals;
    open({.videos = {{.id = kSecond}}});
    ASSERT_TRUE(plays(kSecond));
    app.settle();
    const QPointer<QQuickItem> back = app.item("返回"); // Gone with the page, on a timer that runs as ever.
    const QRectF atRest = look::frameInWindow(back);
    QList<qreal> drops;
    {
        AnimationClock clock;
        app.tap("返回");
        for (int step = 0; step < 12; ++step) {
            clock.step(16ms);
            if (!back)
                break;
            drops.append(look::frameInWindow(back).top() - atRest.top());
            EXPECT_EQ(look::frameInWindow(back).left(), atRest.left());
        }
    }
    // The drop may never shrink, and drops[2], the third frame at 48 ms, must exceed 20 points.
    // The size is tested first, so that the index is valid.
    EXPECT_TRUE(std::ranges::is_sorted(drops) && drops.size() > 4 && drops[2] > 20)
        << testing::PrintToString(drops);
    ASSERT_TRUE(plays(kFirst));
}

} // namespace
} // namespace fenniq::test
