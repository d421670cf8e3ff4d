#include "Watching.h"

#include "support/journey/Drawing.h"
#include "support/journey/OverVideo.h"

namespace fenniq::test {
namespace {

/// What lies over each video, checked on the window's pixels. These run in every renderer.
class DrawnOverVideo : public Watching {
protected:
    // Four or more, so that the three cells that take turns never hold the same video on the same turn.
    const QList<qint64> entries{kFirst, kSecond, 1004, kTwentyCoins, kBySameAuthorAsFirst};

    void wheel() { app.wheel({195, 400}, 1); }
    /// Turns with `turn`, then requires the video it comes to to play and to show its own texts.
    void expectTurnTo(qint64 id, const std::function<void()> &turn, int number)
    {
        turn();
        ASSERT_TRUE(plays(id)) << "turn " << number;
        ASSERT_TRUE(showsOverVideo(app, id)) << "turn " << number;
    }
};

TEST_F(DrawnOverVideo, TheHomeFeedShowsEachVideosOwnTextsByDragWrapAndWheel)
{
    startWith(entries, false);
    ASSERT_TRUE(plays(kFirst));
    ASSERT_TRUE(showsOverVideo(app, kFirst));
    int turn = 0;
    for (int index = 1; index < 4; ++index)
        expectTurnTo(
            entries[index], [&] { swipe(); }, ++turn);

    // The last asks for more, which come empty and take the feed back to the first.
    service.faults().once(kHome, demo::Fault::hold());
    expectTurnTo(
        entries[4], [&] { swipe(); }, ++turn);
    expectTurnTo(
        kFirst, [&] { service.faults().release(); }, ++turn);
    for (int index = 1; index < 4; ++index)
        expectTurnTo(
            entries[index], [&] { wheel(); }, ++turn);
    expectTurnTo(
        entries[2], [&] { swipe(200); }, ++turn);
}

TEST_F(DrawnOverVideo, ACellThatTookTurnsShowsTheRightsAnswerAPurchaseALikeAndAFollow)
{
    service.world()->listsCarryRights = false;
    service.world()->newcomer.coins = 20;
    startWith(entries);
    ASSERT_TRUE(plays(kFirst));
    // The list knows fewer likes than the rights answer will bring.
    service.world()->video(kTwentyCoins)->likes += 1111;
    for (int index = 1; index <= 3; ++index)
        expectTurnTo(
            entries[index], [&] { swipe(); }, index);

    seekTo(12);
    app.tap("确认支付", 1);
    ASSERT_SOON(app.toasted("购买成功", ToastKind::Success) && !player().blurred());
    ASSERT_TRUE(showsOverVideo(app, kTwentyCoins));

    app.tap("点赞");
    ASSERT_SOON(service.world()->me().likes.contains(kTwentyCoins));
    ASSERT_TRUE(showsOverVideo(app, kTwentyCoins));

    expectTurnTo(
        kBySameAuthorAsFirst, [&] { swipe(); }, 4);
    app.tap("seriesAddButton");
    ASSERT_SOON(service.world()->me().follows.contains(video(kFirst).authorCode));
    ASSERT_TRUE(showsOverVideo(app, kBySameAuthorAsFirst));
    // The same author's other video, on the cell that showed it without the follow.
    expectTurnTo(
        kFirst, [&] { swipe(); }, 5);
}

TEST_F(DrawnOverVideo, TheFeedsBarAndTheTabBarShowWhatIsChosen)
{
    startWith(entries);
    ASSERT_TRUE(plays(kFirst));
    for (const char *feed : {"attentionBtn", "reconmentBtn", "attentionBtn"}) {
        app.tap(feed);
        ASSERT_TRUE(showsAsItIs(app, "feedsBar")) << feed;
    }
    for (const char *tab : {"精选", "首页", "精选"}) {
        app.tap(tab);
        ASSERT_TRUE(showsAsItIs(app, "tabBar")) << tab;
    }
}

TEST_F(DrawnOverVideo, TheListPagerShowsEachVideosOwnTextsByDragAndWheel)
{
    startWith({kFirst});
    ASSERT_TRUE(plays(kFirst));
    route::VideoPager route;
    for (const qint64 id : entries)
        route.videos.append(HomeVideoModel{.id = id});
    app.navigator().presentAtOnce(route);
    ASSERT_TRUE(plays(entries[0]));
    ASSERT_TRUE(showsOverVideo(app, entries[0]));
    int turn = 0;
    for (int index = 1; index < 5; ++index)
        expectTurnTo(
            entries[index], [&] { swipe(); }, ++turn);
    for (int index = 3; index >= 0; --index)
        expectTurnTo(
            entries[index],
            [&] {
                app.wheel({195, 400}, -1);
            },
            ++turn);

    app.tap("点赞");
    ASSERT_SOON(service.world()->me().likes.contains(entries[0]));
    ASSERT_TRUE(showsOverVideo(app, entries[0]));
}

TEST_F(DrawnOverVideo, TheLandscapePageShowsTheTextsOfTheVideoItTakesOver)
{
    // Every sample video that is wider than high, one of them with a price.
    const QList<qint64> wide{kLandscape, 1019, 1027, 1035};
    startWith(wide);
    for (int turn = 0; turn < 8; ++turn) {
        const qint64 id = wide[turn % wide.size()];
        ASSERT_TRUE(plays(id)) << "turn " << turn;
        app.tap("全屏观看");
        ASSERT_SOON(app.window().width() > app.window().height());
        ASSERT_TRUE(plays(id)) << "turn " << turn;
        app.tap("videoTapArea"); // Paused, the texts don't fade away.
        ASSERT_TRUE(showsOverVideo(app, id)) << "turn " << turn;
        if (turn == 5) {
            app.tap("点赞");
            app.tap("seriesAddButton");
            ASSERT_SOON(service.world()->me().likes.contains(id)
                        && service.world()->me().follows.contains(video(id).authorCode));
            ASSERT_TRUE(showsOverVideo(app, id));
        }
        app.tap("返回");
        ASSERT_SOON(app.window().width() < app.window().height());
        swipe();
    }
}

} // namespace
} // namespace fenniq::test
