/*
 * Plays through the home feed as a user would, on the shared Watching fixture, with a demo service
 * giving the lists, clips and answers. A test usually fills the service's world, sets its faults,
 * starts with a list of videos, and then swipes or taps and waits until the expected video plays.
 * One player serves the feed, its pager and the landscape page, so many checks ask whether the
 * picture now belongs to the right video. Held answers are used to make replies arrive late, after
 * the user has moved on.
 */
#include "Watching.h"

#include "features/login/QVX_IDCardAlert.h"
#include "service/LaunchAd.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Items.h"
#include "support/journey/Look.h"
#include "ui/share/QVX_KQShareAlert.h"

namespace fenniq::test {
namespace {

using demo::Fault;
using Home = Watching;

constexpr auto kPause = QVX_PlayerView::PlayerStatu::Pause;

TEST_F(Home, OpensPlayingAndTurnsOnDragsOfMoreThanFiftyPoints)
{
    startWith({kFirst, kSecond, kLandscape});
    ASSERT_TRUE(plays(kFirst));
    EXPECT_TRUE(app.shows(video(kFirst).title));
    app.screenshot("home");

    // The next cover is there before the first drag.
    ASSERT_SOON(service.count(QUrl(video(kSecond).cover).path()) == 1);

    // The limit itself does not turn the page: 50 points stay on the first video, 51 go to the
    // next. A positive distance goes back.
    swipe(-50);
    EXPECT_EQ(pager().feed()->currentIndex(), 0);
    swipe(-51);
    ASSERT_TRUE(plays(kSecond));
    EXPECT_FALSE(app.shows(video(kFirst).title));
    swipe();
    ASSERT_TRUE(plays(kLandscape));
    swipe(200);
    ASSERT_TRUE(plays(kSecond));

    app.tap("videoTapArea");
    ASSERT_SOON(app.shows("pausedMark"));
    app.screenshot("home-paused");
    app.tap("videoTapArea");
    ASSERT_TRUE(plays(kSecond));

    // The requests for clips must not carry the user's token.
    for (const demo::Received &request : service.requests("/clips/*"))
        EXPECT_FALSE(request.headers.contains("x-token"));
}

TEST_F(Home, NothingOutOfSightKeepsAnimatingOnceAVideoPlaysOrResumes)
{
    const auto animatedOutOfSight = [&] {
        // The lambda's own name hides the function, so the call has to be qualified. Joined names
        // make a failure tell which items were still moving.
        return test::animatedOutOfSight(app.window().contentItem()).join(", ").toStdString();
    };
    startWith({kFirst, kSecond});
    ASSERT_TRUE(plays(kFirst));
    EXPECT_EQ(animatedOutOfSight(), "");
    swipe();
    ASSERT_TRUE(plays(kSecond));
    EXPECT_EQ(animatedOutOfSight(), "");

    app.tap("videoTapArea");
    ASSERT_SOON(app.shows("pausedMark"));
    app.tap("videoTapArea");
    ASSERT_SOON(!app.shows("pausedMark"));
    EXPECT_EQ(animatedOutOfSight(), "");
}

TEST_F(Home, AnEmptyBatchAskedForOnTheLastItemWrapsToTheFirst)
{
    // With two videos to a batch, the first answer brings two of the three. Swiping to the second
    // reaches the end of the list and fetches the third.
    service.world()->state<demo::Recommendations>().batchSize = 2;
    startWith({kFirst, kSecond, kLandscape}, false);
    ASSERT_TRUE(plays(kFirst));
    swipe();
    ASSERT_SOON(pager().feed()->count() == 3 && !pager().feed()->isLoading());

    // Reaching the last item asks for the next batch, which comes empty.
    service.faults().once(kHome, Fault::hold());
    swipe();
    ASSERT_TRUE(plays(kLandscape));
    // Two requests brought the videos; the third was sent on reaching the last one and is still
    // held. Its empty answer is what takes the feed back to index 0.
    ASSERT_EQ(service.count(kHome), 3);
    service.faults().release();
    ASSERT_TRUE(plays(kFirst));
    EXPECT_EQ(pager().feed()->currentIndex(), 0);

    // An empty batch asked for elsewhere changes nothing.
    swipe();
    ASSERT_TRUE(plays(kSecond));
    // Asked for at index 1 of 3, the fourth answer is empty too, but here the feed must stay where
    // it is.
    pager().failedViewAction(QVX_PlayerView::Refetch);
    ASSERT_SOON(service.count(kHome) == 4 && !pager().feed()->isLoading());
    EXPECT_EQ(pager().feed()->currentIndex(), 1);
}

TEST_F(Home, LikesAtOnceAndTakesBackWhatFailed)
{
    service.world()->video(kFirst)->likes = 12345;
    startWith({kFirst});
    ASSERT_TRUE(plays(kFirst));
    EXPECT_TRUE(app.shows("1.23W"));

    // The failure is also held back, so that the like can be seen on screen before the service
    // turns it down.
    service.faults().once("/app/api/video/like", {.instead = Fault::status(500).instead, .held = true});
    app.tap("点赞");
    // The count is shortened as it comes from the list, but written in full once the user has
    // touched it: 1.23W becomes 12346, and 12345 after the like is taken back.
    EXPECT_TRUE(app.shows("12346") && app.shows("取消点赞"));
    ASSERT_SOON(service.count("/app/api/video/like") == 1);
    service.faults().release();
    ASSERT_SOON(app.shows("12345") && app.shows("点赞"));

    app.doubleTap("videoTapArea");
    ASSERT_SOON(service.world()->me().likes.contains(kFirst));
    EXPECT_TRUE(app.shows("12346") && app.shows("取消点赞"));
    ASSERT_TRUE(plays(kFirst)) << "a double tap must not pause";
}

TEST_F(Home, FollowingMarksEveryVideoOfTheAuthorAndFillsTheFollowFeed)
{
    startWith({kFirst, kSecond, kBySameAuthorAsFirst});
    ASSERT_TRUE(plays(kFirst));
    // Each feed's view is made when it is first turned to.
    EXPECT_EQ(app.count("feed"), 1);

    app.tap("attentionBtn");
    ASSERT_SOON(app.shows("您还没有关注过别人，快去关注吧~"));
    EXPECT_EQ(app.count("feed"), 2);
    // The player is shared between the feeds, so the home feed's picture must not linger behind
    // the empty one.
    EXPECT_FALSE(player().hasPicture());
    app.screenshot("home-empty");
    app.tap("去关注");
    ASSERT_TRUE(plays(kFirst));

    service.faults().once("/app/api/relation/do", Fault::refuse(400, "稍后再试"));
    app.tap("seriesAddButton");
    // A refused follow leaves the button in place, so the same tap can be tried again.
    ASSERT_SOON(app.toasted("稍后再试", ToastKind::Error));
    app.tap("seriesAddButton");
    ASSERT_SOON(!app.shows("seriesAddButton"));
    swipe();
    ASSERT_TRUE(plays(kSecond));
    EXPECT_TRUE(app.shows("seriesAddButton"));
    swipe();
    ASSERT_TRUE(plays(kBySameAuthorAsFirst));
    // This video was loaded before the follow and not tapped itself; it loses its button because
    // it has the same author as the first.
    EXPECT_FALSE(app.shows("seriesAddButton"));

    app.dragFrom({100, 380}, {220, 0});
    ASSERT_TRUE(plays(kFirst));
    // The follow feed was empty at the first visit and asks again at this one, which is how the
    // new follow gets in.
    EXPECT_EQ(service.count("/app/api/video/recommend"), 2);
    app.tap("reconmentBtn");
    // The home feed kept its place on the third video while the other feed was shown.
    ASSERT_TRUE(plays(kBySameAuthorAsFirst));
}

TEST_F(Home, GoesThroughTheAuthorsPageToTheirWorksAndBack)
{
    startWith({kFirst});
    ASSERT_TRUE(plays(kFirst));
    app.tap("commentItem");
    ASSERT_SOON(app.shows(video(kFirst).comments.first().content));
    app.screenshot("home-comments");
    // The comments sheet leaves the video running, unlike the author's page below, which pauses
    // it.
    EXPECT_NE(player().playerStatu(), kPause);
    app.press(Qt::Key_Escape);

    app.tap("作者主页");
    app.tap("+关注");
    // The follow is made on the author's page, but the card in the feed behind it must know of it
    // too.
    ASSERT_SOON(pager().feed()->currentCard().following);
    EXPECT_EQ(player().playerStatu(), kPause);
    app.tap(video(kBySameAuthorAsFirst).title);
    ASSERT_TRUE(plays(kBySameAuthorAsFirst));
    // The first step back leaves the works' pager, the second the author's page; then the feed
    // takes the player again.
    app.tap("back");
    app.tap("back");
    ASSERT_TRUE(plays(kFirst));
    EXPECT_FALSE(app.shows("seriesAddButton"));
}

TEST_F(Home, ALateRightsAnswerGoesToItsOwnVideoAndDoesNotPlayIt)
{
    // Without rights in the list, each video has to ask for its own before it can play.
    service.world()->listsCarryRights = false;
    startWith({kFirst, kSecond, kBySameAuthorAsFirst});
    ASSERT_TRUE(plays(kFirst));

    service.faults().once(kRights, Fault::hold());
    swipe();
    // The first video's request is answered already; the second one's is the held one.
    ASSERT_SOON(service.count(kRights) == 2);
    EXPECT_TRUE(app.showsHud());
    EXPECT_FALSE(player().hasPicture());
    swipe();
    ASSERT_TRUE(plays(kBySameAuthorAsFirst));
    EXPECT_FALSE(app.showsHud());

    // The value -1 is a marker: once it has changed, the late answer has surely been handled, and
    // the checks after it mean something.
    app.services().userModel.edit([](UserInfoModel &user) { user.video_surplus = -1; });
    service.faults().release();
    ASSERT_SOON(app.services().userModel.user().video_surplus != -1);
    ASSERT_TRUE(plays(kBySameAuthorAsFirst));
    EXPECT_TRUE(app.shows(video(kBySameAuthorAsFirst).title));
    swipe(200);
    ASSERT_TRUE(plays(kSecond));
    // Going back to the second video sends no fourth request, because the late answer was kept for
    // it.
    EXPECT_EQ(service.count(kRights), 3);
}

TEST_F(Home, AMissingOrStalledStreamLeavesTheFeedUsable)
{
    // The first video's clip is missing and fails at once; the second one's never answers and
    // keeps loading. The feed must cope with both.
    service.faults().always("/clips/0/*", Fault::status(404));
    service.faults().always("/clips/1/*", Fault::hold());
    startWith({kFirst, kSecond, kLandscape});
    ASSERT_SOON(app.shows("视频加载失败"));
    app.screenshot("home-failed");
    // The fault stands for every request until cleared, so a retry could not succeed before this.
    service.faults().clear("/clips/0/*");
    app.tap("重试");
    ASSERT_TRUE(plays(kFirst));

    swipe();
    ASSERT_SOON(service.count("/clips/1/*") > 0 && app.shows("playerLoading"));
    app.tap("点赞");
    ASSERT_SOON(service.world()->me().likes.contains(kSecond));
    // The stalled video must not keep the next one from playing, though they share the player.
    swipe();
    ASSERT_TRUE(plays(kLandscape));
}

TEST_F(Home, ACutFeedShowsNothingButTheFollowFeedOffersItsWayBack)
{
    service.faults().once(kHome, Fault::drop());
    startWith({kFirst});
    // The request must have arrived and ended and the indicator gone; checked earlier, an empty
    // screen would prove nothing.
    ASSERT_SOON(service.count(kHome) == 1 && !pager().feed()->isLoading() && !app.showsHud());
    // Between the top bar and the tab bar.
    ASSERT_SOON(app.drawsNothingIn({0, 120, 390, 600}));
    EXPECT_FALSE(app.shows("暂无推荐视频"));
    app.screenshot("home-cut");

    service.faults().once("/app/api/video/recommend", Fault::drop());
    app.tap("attentionBtn");
    ASSERT_SOON(app.shows("您还没有关注过别人，快去关注吧~") && !app.showsHud());
    app.screenshot("home-follow-cut");
    // The home feed got nothing the first time, so the way back has to fetch it anew.
    app.tap("去关注");
    ASSERT_TRUE(plays(kFirst));
}

TEST_F(Home, TagsLinksAndAdvertsLeadToTheirPagesAndPauseTheFeed)
{
    startWith({1020, kAdvert});
    // Spies take the place of these two pages, so that the route each was opened with can be read.
    standInFor<route::TagDetail, route::VipCentre>();
    ASSERT_TRUE(plays(1020));
    app.screenshot("home-long-title");
    // Taken before the tap, to have something to compare the unfolded text with.
    const qreal collapsed = app.item("introLable")->height();
    app.tap("展开");
    ASSERT_SOON(app.item("introLable")->height() > collapsed && app.shows("收起"));
    app.screenshot("home-expanded");

    const qint64 tag = video(1020).tags.first();
    const QString tagTitle = service.world()->tag(tag)->title;
    app.tap(tagTitle);
    ASSERT_SOON(app.top<RouteSpy<route::TagDetail>>());
    // The route carries the tag's number as text.
    EXPECT_EQ(app.top<RouteSpy<route::TagDetail>>()->route.tagID, QString::number(tag));
    EXPECT_EQ(player().playerStatu(), kPause);
    app.press(Qt::Key_Escape);
    ASSERT_TRUE(plays(1020));
    app.tap("shareItem");
    ASSERT_SOON(app.top<QVX_KQShareAlert>());
    app.press(Qt::Key_Escape);
    app.tap("adButton0");
    ASSERT_SOON(app.top<RouteSpy<route::VipCentre>>());
    app.press(Qt::Key_Escape);

    swipe();
    ASSERT_TRUE(plays(kAdvert));
    // The cell before may still be sliding out of sight on a busy machine.
    EXPECT_TRUE(waitUntil([&] { return !app.shows("favorItem"); }, std::chrono::seconds(5)))
        << "an advert has no like button";
    app.screenshot("home-advert");
    app.tap("立即查看 >>");
    ASSERT_SOON(app.top<RouteSpy<route::VipCentre>>());
}

TEST_F(Home, TheLandscapePageTakesTheVideoOverAndHandsItBack)
{
    startWith({kFirst, kLandscape});
    ASSERT_TRUE(plays(kFirst));
    // The button is offered only for a wide video, as the next one is.
    EXPECT_FALSE(app.shows("全屏观看"));
    swipe();
    ASSERT_TRUE(plays(kLandscape));
    app.screenshot("home-wide-video");

    // Starting from second 6 tells a handover from a restart: a video begun afresh would not yet
    // be past 5.
    seekTo(6);
    app.tap("全屏观看");
    // The upright window is 390 wide, so turned on its side the video fills a height of 390.
    ASSERT_SOON(app.window().width() > app.window().height() && player().frame().height() == 390);
    EXPECT_GT(player().playedValue(), 5);
    ASSERT_TRUE(plays(kLandscape));
    app.tap("videoTapArea"); // Paused, the buttons don't fade away.
    app.tap("点赞");
    app.screenshot("landscape");
    app.tap("commentItem");
    app.item(video(kLandscape).comments.first().content);
    app.screenshot("landscape-comments");
    app.press(Qt::Key_Escape);

    app.tap("返回");
    ASSERT_SOON(app.window().width() == 390 && player().frame().width() == 390);
    ASSERT_TRUE(plays(kLandscape));
    // The like was given on the landscape page and must show in the feed's cell as well.
    EXPECT_TRUE(app.shows("取消点赞"));
}

// Presented with motion: in the turned window, it comes up from below.
TEST_F(Home, TheLandscapePageComesUpFromBelow)
{
    using namespace std::chrono_literals;
    startWith({kLandscape});
    ASSERT_TRUE(plays(kLandscape));
    QList<qreal> tops;
    {
        // The clock is confined to this block, so it is gone before the results are checked.
        AnimationClock clock;
        app.tap("全屏观看");
        // 25 steps of 16 ms cover 400 ms of motion. The surface may be missing in the first steps,
        // so only those in which it is found are recorded.
        for (int step = 0; step < 25; ++step) {
            clock.step(16ms);
            const QList<QQuickItem *> found = itemsNamed(app.window().contentItem(), "landscapeSurface");
            if (!found.isEmpty())
                tops.append(look::frameInWindow(found.first()).top());
        }
    }
    // Stops here if too few positions were recorded, since the next check reads the second and the
    // last of them.
    ASSERT_GT(tops.size(), 10);
    // The top edge may rest but not move down again. It has to start well below, over 100 points,
    // and end exactly at 0.
    EXPECT_TRUE(std::ranges::is_sorted(tops, std::greater<>()) && tops[1] > 100 && tops.last() == 0)
        << testing::PrintToString(tops);
}

TEST_F(Home, ASignInStartsAfreshAndDropsLateAnswers)
{
    startWith({kFirst, kSecond});
    ASSERT_TRUE(plays(kFirst));
    // This batch is asked for before the sign-in and held, so its answer comes when the feed has
    // already started afresh.
    service.faults().once(kHome, Fault::hold());
    service.world()->state<demo::Recommendations>().endless = true;
    swipe();
    ASSERT_SOON(service.count(kHome) == 2);

    service.world()->state<demo::Recommendations>().entries = {kLandscape};
    emit app.services().session.kUserLoginSuccessfully();
    // Checked without waiting: the old picture must be gone by the time the signal returns.
    EXPECT_FALSE(player().hasPicture());
    service.faults().release();
    ASSERT_TRUE(plays(kLandscape));
    // A count of 1 shows that the old batch was dropped and not added to the new list.
    EXPECT_EQ(pager().feed()->count(), 1);
}

TEST_F(Home, RemindsOfTheIdentityCardOnceTheUserIsKnownAndTellsOfASignOutOnce)
{
    // While the user's data is held, the app cannot know whether a card is due, so the feed must
    // show without the reminder.
    service.faults().once("/app/api/user/info", Fault::hold());
    app.launch();
    ASSERT_SOON(app.shows("currentCell"));
    EXPECT_FALSE(app.top<QVX_IDCardAlert>());
    service.faults().release();
    ASSERT_SOON(app.top<QVX_IDCardAlert>());
    app.screenshot("home-identity-card");

    emit app.services().session.kUserBeenKickedOutNotification();
    // The second signal, sent straight after the first, must not put up a second notice.
    emit app.services().session.kUserBeenKickedOutNotification();
    app.item("被挤掉提示,请重新登录");
    EXPECT_EQ(app.count("被挤掉提示,请重新登录"), 1);
}

TEST_F(Home, FollowsTheLinkOfATappedLaunchAdvertOnce)
{
    // The link has to be stored before the app starts, because it is followed on the way up. It
    // leads to a video that is not in the feed's list.
    app.adjustPlatform = [](Platform &platform) {
        LaunchAd{.scheme = "video://", .link = QString::number(kLandscape)}.leaveLink(*platform.defaults);
    };
    startWith({kFirst});
    ASSERT_TRUE(plays(kLandscape));
    // Nothing is left to take, so the next start will not follow the same link again.
    EXPECT_FALSE(LaunchAd::takeLink(*app.services().platform.defaults));
}

TEST_F(Home, TellsWhyNoRecommendationsCameEvenUnderCode200)
{
    // The code says success, yet no videos come with it; the message must still be shown as an
    // error.
    service.faults().once(kHome, Fault::refuse(200, "推荐正在更新"));
    app.start();
    ASSERT_SOON(app.toasted("推荐正在更新", ToastKind::Error) && app.shows("暂无推荐视频"));
}

TEST_F(Home, FetchingAFailedAdvertAgainRestartsIt)
{
    service.faults().always("/clips/*", Fault::status(404));
    startWith({kAdvert});
    app.item("refetchVideo");
    // Without a path this clears all faults, so the clip can be fetched at the next tap.
    service.faults().clear();
    app.tap("refetchVideo");
    EXPECT_TRUE(plays(kAdvert));
}

} // namespace
} // namespace fenniq::test
