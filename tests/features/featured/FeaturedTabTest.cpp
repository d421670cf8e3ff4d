/*
 * These tests drive the featured tab through the whole app: open() starts it on the latest videos,
 * openRecommendations() goes on to the second page, and gestures then act on the window. The
 * service behind the app belongs to the test, which changes its world, queues faults for a path
 * and counts the requests made to it. Faults and changed data must be in place before the step
 * that loads them. Results arrive later, so nearly every step waits with ASSERT_SOON before the
 * next gesture or a plain EXPECT.
 */
#include "features/featured/tab/QVX_NewVideosController.h"
#include "features/feed/pager/QVX_AcountVideoPlayController.h"
#include "support/journey/Journey.h"
#include "support/journey/OverVideo.h"

#include <QTest>

namespace fenniq::test {
namespace {

using demo::Fault;

constexpr auto kLatest = "/app/api/video/lastest/pages";
constexpr auto kRecommendations = "/app/api/perfect/home";
constexpr qint64 kNewest = 1036;

class FeaturedTab : public Journey {
protected:
    void open()
    {
        app.start();
        app.tap("精选");
    }
    void openRecommendations()
    {
        open();
        app.tap("推荐");
    }

    // Looks the pager up again at each call, starting from the bottom page of the stack, so it
    // also works while another page covers the tab. Nothing is checked for null, so the app must
    // have been started first.
    FeedPager &latest() const
    {
        return *app.navigator().stack()->pages().first()->findChild<QVX_NewVideosController *>()->pager();
    }
    bool latestIsPaused() const
    {
        return latest().player()->playerStatu() == QVX_PlayerView::PlayerStatu::Pause;
    }
    // Three things must hold together: the player has this video's address, a picture has arrived
    // and playback isn't paused. The address alone would already match while the clip is still
    // loading.
    bool latestPlays(qint64 id)
    {
        const QVX_PlayerView &player = *latest().player();
        return player.address() == service.world()->video(id)->play && player.hasPicture()
               && !latestIsPaused();
    }
    /// Null unless a tile or link has opened the pager.
    VideoFeed *openedFeed() const
    {
        auto *page = app.top<QVX_AcountVideoPlayController>();
        return page ? page->pager()->feed() : nullptr;
    }
    /// A horizontal one turns the tab's pages, a vertical one the videos.
    void swipe(QPoint distance)
    {
        app.item("feed");
        app.dragFrom({290, 380}, distance);
    }
};

/// What lies over each video, checked on the window's pixels. These run in every renderer.
using DrawnOverLatestVideos = FeaturedTab;

TEST_F(DrawnOverLatestVideos, EachShowsItsOwnTextsAtEveryTurnByDragAndWheel)
{
    open();
    // Down five by drag, then back up three by wheel.
    const QList<qint64> shown{kNewest,     kNewest - 1, kNewest - 2, kNewest - 3, kNewest - 4,
                              kNewest - 5, kNewest - 4, kNewest - 3, kNewest - 2};
    // Turn 0 checks what opening shows. Turns 1 to 5 drag from 1036 down to 1031, and turns 6 to 8
    // wheel back up to 1034, so the loop ends on kNewest - 2.
    for (int turn = 0; turn < shown.size(); ++turn) {
        if (turn > 0 && turn <= 5)
            swipe({0, -200});
        else if (turn > 5)
            app.wheel({195, 400}, -1);
        ASSERT_SOON(latestPlays(shown[turn])) << "turn " << turn;
        ASSERT_TRUE(showsOverVideo(app, shown[turn])) << "turn " << turn;
    }
    // The like changes what lies over the video, so the texts are compared a second time once the
    // service knows of it.
    app.tap("点赞");
    ASSERT_SOON(service.world()->me().likes.contains(kNewest - 2));
    ASSERT_TRUE(showsOverVideo(app, kNewest - 2));
}

TEST_F(FeaturedTab, ALatestVideoDragThatBeginsInTheBottomBandNeitherTurnsNorPauses)
{
    open();
    ASSERT_SOON(latestPlays(kNewest));
    const int bottom = app.window().height();
    // Here the band is what the tab bar leaves of it, the player's bar: its ends as well as its slider.
    for (const int x : {6, 150, 384}) {
        app.settle();
        // Taken before the drag, so that growth beyond it shows the video kept running through the
        // gesture.
        const double played = latest().player()->playedValue();
        app.dragFrom({x, bottom - 94}, {0, -300});
        app.settle();
        EXPECT_EQ(latest().feed()->currentIndex(), 0) << x;
        ASSERT_SOON(latest().player()->playedValue() > played + 0.6) << "it plays on, " << x;
        EXPECT_FALSE(latest().player()->pausedByUser()) << x;
    }
    // Two points higher, the same upward drag does turn the page, which puts the band's upper edge
    // between 94 and 96 points above the window's bottom.
    app.dragFrom({150, bottom - 96}, {0, -300});
    ASSERT_SOON(latestPlays(kNewest - 1));
}

TEST_F(FeaturedTab, TheLatestVideosPlayOnlyWhileNothingCoversThem)
{
    open();
    ASSERT_SOON(latestPlays(kNewest));
    app.screenshot("featured-latest");
    swipe({0, -200});
    ASSERT_SOON(latestPlays(kNewest - 1));
    // The recommendations are requested only when their page is first shown, not when the tab
    // opens.
    EXPECT_EQ(service.count(kRecommendations), 0);

    // The slider moves along the same axis that turns the tab's pages, so it has to keep this drag
    // for itself.
    app.drag("playerSlider", {-100, 0});
    EXPECT_FALSE(app.shows("最火热播")) << "seeking must not turn the page";

    // From here the video is covered in three ways: by the neighbouring page, by another tab and
    // by a page pushed on top. Each time it must pause, and then resume on the same video.
    swipe({-260, 0});
    ASSERT_SOON(app.shows("topTile") && latestIsPaused());
    app.tap("最新");
    ASSERT_SOON(latestPlays(kNewest - 1));

    app.tap("首页");
    ASSERT_SOON(latestIsPaused());
    app.tap("精选");
    ASSERT_SOON(latestPlays(kNewest - 1));

    latest().actions()->showCurrentItemDetails();
    ASSERT_SOON(app.shows("+关注") && latestIsPaused());
    app.navigator().back();
    ASSERT_SOON(latestPlays(kNewest - 1));
    // One request for the whole journey: coming back resumes the loaded list and doesn't fetch it
    // again.
    EXPECT_EQ(service.count(kLatest), 1);
}

TEST_F(FeaturedTab, TheLatestVideosComeThirtyAtATimeAndAFailedPageIsAskedAgain)
{
    // The first answer succeeds but holds no videos, so the empty text appears, and a pull on the
    // empty page asks again.
    service.faults().once(kLatest, Fault::data(QJsonObject{{"data", QJsonArray()}}));
    open();
    ASSERT_SOON(app.shows("客官，等会更新~"));
    app.screenshot("featured-latest-empty");
    swipe({0, -200});
    VideoFeed &feed = *latest().feed();
    ASSERT_SOON(feed.count() == 30);

    // Index 28 is the last but one of 30, so one swipe lands on the last video and the next is a
    // pull past the end.
    feed.moveTo(28);
    swipe({0, -200});
    ASSERT_SOON(feed.currentIndex() == 29);
    EXPECT_FALSE(feed.isLoading()) << "only a pull past the last video asks for more";
    service.faults().once(kLatest, Fault::status(500));
    const qsizetype asked = service.count(kLatest);
    swipe({0, -200});
    // The higher count shows that the pull sent a request, and the end of loading shows that its
    // failure has arrived. Only then can the next pull start a new one.
    ASSERT_SOON(service.count(kLatest) > asked && !feed.isLoading());
    swipe({0, -200});
    // The retry adds the remaining six videos behind the current one, so the index stays at 29.
    ASSERT_SOON(feed.count() == 36);
    EXPECT_EQ(feed.currentIndex(), 29);
}

TEST_F(FeaturedTab, FetchingAFailedVideoAgainRestartsIt)
{
    const QString clip = service.world()->video(kNewest)->play;
    // The address is broken before the app starts, so the first load gets the broken one. It is
    // mended only once the refetch button has been looked up.
    service.world()->video(kNewest)->play = clip + ".missing";
    open();
    app.item("refetchVideo");
    service.world()->video(kNewest)->play = clip;
    app.tap("refetchVideo");
    ASSERT_SOON(latestPlays(kNewest));
}

TEST_F(FeaturedTab, ATileOpensItsListAndEveryListLearnsWhatHappenedThere)
{
    constexpr qint64 kCalm = 1008; // In the first category.
    // The high view count puts this video at the head of the top list. It also leads its category,
    // so one video can be reached through two lists.
    service.world()->video(kCalm)->views = 99'000'000;
    openRecommendations();
    ASSERT_SOON(app.shows("治愈一下"));
    app.screenshot("featured-recommendations");

    app.tap("topTile", 1);
    ASSERT_SOON(openedFeed());
    EXPECT_EQ(openedFeed()->count(), 10);
    EXPECT_EQ(openedFeed()->currentIndex(), 1);
    openedFeed()->moveTo(0);
    app.top<QVX_AcountVideoPlayController>()->pager()->actions()->favorCurrentVideo();
    ASSERT_SOON(service.world()->me().likes.contains(kCalm));
    app.navigator().back();

    app.tap("videoTile");
    ASSERT_SOON(openedFeed());
    EXPECT_EQ(openedFeed()->count(), 6);
    EXPECT_EQ(openedFeed()->currentVideo()->id, kCalm);
    // The category's list was loaded before the like was given in the top list. It shows the like
    // all the same, and the count below proves that no second request brought it.
    EXPECT_TRUE(app.shows("取消点赞"));
    EXPECT_EQ(service.count(kRecommendations), 1);
}

TEST_F(FeaturedTab, CutPagesStayAsTheyWereAndSparseRecommendationsStillWork)
{
    service.faults().once(kLatest, Fault::drop());
    service.faults().once(kRecommendations, Fault::drop());
    open();
    ASSERT_SOON(service.count(kLatest) == 1 && !latest().feed()->isLoading());
    // Between the titles and the tab bar.
    ASSERT_SOON(app.drawsNothingIn({0, 140, 390, 560}));
    // An answer that was cut off is not an empty one, so the empty text must stay away.
    EXPECT_FALSE(app.shows("客官，等会更新~"));
    app.screenshot("featured-latest-cut");

    app.tap("推荐");
    ASSERT_SOON(service.count(kRecommendations) == 1 && !app.showsHud());
    // Under the top list's title, which stands before any answer.
    ASSERT_SOON(app.shows("最火热播") && app.drawsNothingIn({0, 290, 390, 480}));
    app.screenshot("featured-recommendations-cut");

    // A banner with its video id as a string, a category with a name but no videos, and an
    // entirely empty category. The named one must still appear and the banner must open video
    // 1002.
    const QJsonObject sparse{{"ads1", QJsonArray{QJsonObject{{"scheme", "video://"}, {"link", "1002"}}}},
                             {"cates", QJsonArray{QJsonObject{{"name", "空的"}}, QJsonObject()}}};
    service.faults().once(kRecommendations, Fault::data(sparse));
    // A sign-in makes the page load its recommendations again, so the sparse answer has to be
    // queued before the signal.
    emit app.services().session.kUserLoginSuccessfully();
    ASSERT_SOON(app.shows("空的"));
    app.tap("banner");
    ASSERT_SOON(openedFeed());
    EXPECT_EQ(openedFeed()->currentVideo()->id, 1002);
}

TEST_F(FeaturedTab, ASignInDropsWhatWasLoadedForTheOldAccount)
{
    openRecommendations();
    ASSERT_SOON(app.shows("治愈一下") && latest().feed()->count() > 0);
    // Set after the latest videos were loaded, so the like can only show at the end if they are
    // fetched again.
    service.world()->me().likes = {kNewest};

    service.faults().once(kRecommendations, Fault::refuse(400, "稍后再试"));
    emit app.services().session.kUserLoginSuccessfully();
    // The reload is refused, yet the old tiles must go: they belonged to the previous account.
    ASSERT_SOON(service.count(kRecommendations) == 2 && !app.shows("videoTile") && !app.shows("topTile"));
    EXPECT_TRUE(latestIsPaused());
    app.tap("最新");
    ASSERT_SOON(latestPlays(kNewest) && app.shows("取消点赞"));
}

TEST_F(FeaturedTab, ADragShowsTheNextPlaceholderWhileItsCoverIsOnItsWay)
{
    service.faults().always("/pictures/cover/*", Fault::hold());
    open();
    ASSERT_SOON(latestPlays(kNewest));
    QTest::mousePress(&app.window(), Qt::LeftButton, {}, {195, 500});
    // Twenty small moves with the button held down, 190 points in all from the first to the last,
    // so the drag is still under way when the window is grabbed.
    for (int y = 490; y >= 300; y -= 10) {
        QTest::mouseMove(&app.window(), {195, y});
        QTest::qWait(10);
    }
    app.screenshot("featured-latest-next-placeholder");
    // Just below where the current item ends: the next one's top, which must not be a bare panel.
    const QColor bare("#1E1117");
    // Window points serve as image pixels here, which holds at a device pixel ratio of 1.
    EXPECT_NE(app.window().grabWindow().pixelColor(195, 700), bare);
    QTest::mouseRelease(&app.window(), Qt::LeftButton, {}, {195, 300});
}

} // namespace
} // namespace fenniq::test
