#include "Watching.h"

#include "features/login/QVX_IDCardAlert.h"
#include "support/journey/Drawing.h"
#include "support/journey/Look.h"
#include "support/journey/OverVideo.h"
#include "ui/pictures/Still.h"

#include <QTest>

namespace fenniq::test {
namespace {

/// What lies over each video, checked on the window's pixels. These run in every renderer.
class DrawnOverVideo : public Watching {
protected:
    // Four or more, so that the three cells that take turns never hold the same video on the same turn.
    const QList<qint64> entries{kFirst, kSecond, 1004, kTwentyCoins, kBySameAuthorAsFirst};

    // What stands over a video in its cell, each drawn once from a picture.
    const QStringList overVideo{"nameLable", "introLable", "favorItem", "feedsBar", "tabBar"};

    void wheel() { app.wheel({195, 400}, 1); }
    /// The window drawn from the pictures of every Still, and then live, once those holding `names` are
    /// pictured; the window must stand still in between.
    std::pair<QImage, QImage> picturedAndLive(const QStringList &names)
    {
        EXPECT_TRUE(drawnOnce(app, names));
        app.settle();
        QImage pictured = app.grab();
        Still::setDrawnLiveEverywhere(true);
        app.settle();
        QImage live = app.grab();
        Still::setDrawnLiveEverywhere(false);
        return {pictured, live};
    }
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

TEST_F(DrawnOverVideo, TenVideosForwardAndBackEachShowTheirOwnTextsAndCountsFromPictures)
{
    // Each with its own author, title, tags and counts; some with a price, two by the same author.
    const QList<qint64> videos{kFirst, kSecond, 1004, 1006, kTwentyCoins, 1008, kBySameAuthorAsFirst,
                               1010,   1011,    1012, 1013, 1014};
    startWith(videos);
    const auto shown = [&](qsizetype index) {
        const qint64 id = videos[index];
        if (auto played = plays(id); !played)
            return played;
        if (auto pictured = drawnOnce(app, overVideo); !pictured)
            return pictured;
        return showsOverVideo(app, id);
    };
    ASSERT_TRUE(shown(0));
    for (qsizetype index = 1; index < videos.size(); ++index) {
        swipe();
        ASSERT_TRUE(shown(index)) << "forward to " << index;
        // The bar of a cell that took its turn follows the video that it now shows.
        if (index % 4 == 1) {
            ASSERT_TRUE(barShowsPlayed()) << "forward to " << index;
        }
        // A like changes the mark and the count on a cell that already has its picture.
        if (index % 4 == 2) {
            app.tap("点赞");
            ASSERT_SOON(service.world()->me().likes.contains(videos[index]));
            ASSERT_TRUE(shown(index)) << "liked at " << index;
        }
    }
    for (qsizetype index = videos.size() - 2; index >= 0; --index) {
        swipe(200);
        ASSERT_TRUE(shown(index)) << "back to " << index;
        if (index % 4 == 3) {
            ASSERT_TRUE(barShowsPlayed()) << "back to " << index;
        }
    }
}

TEST_F(DrawnOverVideo, WhileTheSliderIsHeldOnlyTheShownCellTellsWhereTheSeekLands)
{
    startWith(entries);
    ASSERT_TRUE(plays(kFirst));
    swipe();
    ASSERT_TRUE(plays(kSecond));
    // Paused, the window stands still while the time is read off it.
    app.tap("videoTapArea");
    ASSERT_SOON(player().pausedByUser());
    const QQuickItem *slider = app.item("playerSlider");
    const QPoint held = slider->mapToScene({slider->width() * 0.4, slider->height() / 2}).toPoint();
    QTest::mousePress(&app.window(), Qt::LeftButton, {}, held);
    ASSERT_SOON(player().scrubbing());
    app.settle();

    // Every cell holds the one player's controls, the hidden ones too: only the shown one makes the time.
    qsizetype made = 0;
    const std::function<void(const QQuickItem *)> countIn = [&](const QQuickItem *item) {
        made += item->objectName() == "scrubTime";
        for (const QQuickItem *child : item->childItems())
            countIn(child);
    };
    countIn(app.window().contentItem());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(app.textOf("scrubTime"), player().playedText() + " / " + player().durationText());
    EXPECT_FALSE(look::inkOf(app, "scrubTime").isEmpty()) << "the time is not drawn";

    QTest::mouseRelease(&app.window(), Qt::LeftButton, {}, held);
    ASSERT_SOON(!player().scrubbing() && !app.shows("scrubTime"));
}

TEST_F(DrawnOverVideo, TheIdentityCardStandsAsAPictureAndTheFeedBehindItIsWholeOnceItGoes)
{
    startWith(entries);
    ASSERT_TRUE(plays(kFirst));
    ASSERT_TRUE(drawnOnce(app, overVideo));
    app.navigator().alert<QVX_IDCardAlert>();
    ASSERT_SOON(app.shows("bgbtn1"));
    ASSERT_TRUE(drawnOnce(app, {"card", "bgbtn1", "bgbtn2"}));
    for (const char *name : {"card", "bgbtn1", "bgbtn2"})
        ASSERT_TRUE(showsAsItIs(app, name)) << name;

    app.tap("close");
    ASSERT_SOON(!app.top<QVX_IDCardAlert>() && !app.shows("cardColumn"));
    ASSERT_TRUE(plays(kFirst));
    ASSERT_TRUE(drawnOnce(app, overVideo));
    ASSERT_TRUE(showsOverVideo(app, kFirst));
    for (const char *name : {"feedsBar", "tabBar"})
        ASSERT_TRUE(showsAsItIs(app, name)) << name;
    // And it goes on with the next one.
    swipe();
    ASSERT_TRUE(plays(kSecond));
    ASSERT_TRUE(drawnOnce(app, overVideo));
    ASSERT_TRUE(showsOverVideo(app, kSecond));

    // A second card over another video is drawn from a picture of its own.
    app.navigator().alert<QVX_IDCardAlert>();
    ASSERT_SOON(app.shows("bgbtn1"));
    ASSERT_TRUE(drawnOnce(app, {"card", "bgbtn1", "bgbtn2"}));
    for (const char *name : {"card", "bgbtn1", "bgbtn2"})
        ASSERT_TRUE(showsAsItIs(app, name)) << "again, " << name;
}

TEST_F(DrawnOverVideo, TheCellTheTopBarAndTheCardAreDrawnAlikeFromPicturesAndLive)
{
    startWith(entries);
    ASSERT_TRUE(plays(kFirst));
    // Paused, the window stands still between the two grabs.
    app.tap("videoTapArea");
    ASSERT_SOON(player().pausedByUser());
    const auto expectAlike = [&](const QStringList &names) {
        const auto [pictured, live] = picturedAndLive(names);
        EXPECT_TRUE(drawnAlike(pictured, live)) << names.join(", ").toStdString();
    };
    expectAlike(overVideo);
    app.navigator().alert<QVX_IDCardAlert>();
    ASSERT_SOON(app.shows("bgbtn1"));
    expectAlike({"card", "bgbtn1"});
}

TEST_F(DrawnOverVideo, TheTextsOfAPictureAreAsSharpAsTheLiveOnesAtTheWindowsPixelRatio)
{
    // Run by CTest on a window of two pixels to the point; on one of one the whole window is compared above.
    startWith(entries);
    if (app.window().effectiveDevicePixelRatio() < 2)
        GTEST_SKIP() << "the window has one pixel to the point";
    ASSERT_TRUE(plays(kFirst));
    app.tap("videoTapArea");
    ASSERT_SOON(player().pausedByUser());
    const QStringList texts{"nameLable", "introLable", "favorItemTitle", "commentItemTitle", "精选", "消息"};
    const auto [pictured, live] = picturedAndLive(texts);
    // A picture of what a Still holds must have as many pixels as the window gives it.
    const qreal ratio = qreal(live.width()) / app.window().width();
    for (const QString &name : texts) {
        const QRect frame = look::pixelsInWindow(app.item(name), ratio);
        EXPECT_TRUE(drawnAlike(pictured.copy(frame), live.copy(frame)))
            << name.toStdString() << " at " << ratio;
    }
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
