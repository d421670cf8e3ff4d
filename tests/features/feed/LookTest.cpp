#include "Watching.h"

#include "player/VideoSurface.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Items.h"
#include "support/journey/Look.h"

using namespace std::chrono_literals;

namespace fenniq::test {
namespace {

using namespace look;

const QColor kCoral(213, 105, 95);
const QColor kSheet(13, 22, 28);

/// The feed cell, the pager and the empty feed as the window draws them.
class DrawnFeedLook : public Watching {};

TEST_F(DrawnFeedLook, TheHomeCellStacksItsItemsFromTheShareItemUpAboveTheSlider)
{
    startWith({kTwentyCoins});
    ASSERT_TRUE(plays(kTwentyCoins));
    app.tap("videoTapArea");
    // The share item's bottom is 84 points up.
    EXPECT_TRUE(holds(app, {
                               placeOf("shareItem", {334, 710, 50, 50}),
                               placeOf("shareItemTitle", {334 - 5, 710 + 36.5, 60, 20}),
                               text("shareItemTitle", Qt::white, 12),
                               placeOf("commentItem", {334, 646, 50, 50}),
                               placeOf("favorItem", {334, 582, 50, 50}),
                               placeOf("seriesButton", {336.5, 502, 45, 45}),
                               placeOf("actBtn", {334, 437, 50, 50}),
                               placeOf("introLable", {12, 689, 282, 66}),
                               placeOf("nameLable", {12, 639, 282, 25}),
                               placeOf("adButton0", {12, 604, 390 - 100, 30}),
                               text("nameLable", Qt::white, 16, true),
                               // Under the status bar, the recommend feed's button underlined 10 in from each
                               // side by a white line 4 high, touching the button's foot.
                               placeOf("reconmentBtn", {195 + 28, 20, 56, 36}),
                               fills("the underline", {195 + 28 + 12, 20 + 36 + 1, 56 - 24, 2}, Qt::white),
                           }));
    // "赚钱" hangs below the share item, over the end of the slider's row: its glyphs end above the length's.
    ASSERT_SOON(!app.textOf("durationTime").isEmpty());
    const QRectF share = inkOf(app, "shareItemTitle");
    const QRectF length = inkOf(app, "durationTime");
    EXPECT_GT(share.top(), 740);
    EXPECT_LT(share.bottom(), length.top())
        << "赚钱 ends at " << share.bottom() << ", the length begins at " << length.top();
    EXPECT_LT(length.bottom(), 844 - 49) << "the length stands above the tab bar";
    app.screenshot("look-home-cell");
}

TEST_F(DrawnFeedLook, TheListPagerKeepsEightyFourPointsUnderTheShareItemAndItsBackButtonUnderTheStatusBar)
{
    startWith({kFirst});
    ASSERT_TRUE(plays(kFirst));
    app.navigator().presentAtOnce(route::VideoPager{.videos = {HomeVideoModel{.id = kSecond}}});
    ASSERT_TRUE(plays(kSecond));
    app.tap("videoTapArea");
    EXPECT_TRUE(holds(app, {
                               placeOf("back", {16, 30, 35, 35}),
                               placeOf("shareItem", {334, 710, 50, 50}),
                               placeOf("introLable", {12, 689, 282, 66}),
                           }));
}

TEST_F(DrawnFeedLook, TheLoadingLineRuns55PointsAboveTheFootOfTheCell)
{
    service.faults().always("/clips/*", demo::Fault::hold());
    startWith({kFirst});
    // Its 2.5 points, above the tab bar's 49 and clear of it.
    QRectF line;
    ASSERT_SOON(!(line = inkOf(app, "loadingLine")).isEmpty());
    EXPECT_NEAR(line.center().y(), 844 - 55 + 1.25, 1);
    app.screenshot("look-home-loading");
}

/// The views that a playing video doesn't show, which come up over it at a moment a user sees.
class DrawnWhenItComes : public Watching {
protected:
    /// Reads where the named view draws, in the handler of the first `signal` after which `comes` holds: in
    /// the frame of the change that brings it, before the window could draw another.
    template <class Sender, class Signal>
    void readInkWhen(const Sender *sender, Signal signal, const std::function<bool()> &comes,
                     const QString &name)
    {
        QObject::connect(sender, signal, &listener, [this, comes, name] {
            if (!ink && comes())
                ink = app.shows(name) ? inkOf(app, name) : QRectF();
        });
    }

    QObject listener;
    std::optional<QRectF> ink;
};

TEST_F(DrawnWhenItComes, TheFailureViewInTheFrameOfTheFailure)
{
    service.faults().always("/clips/1/*", demo::Fault::status(404));
    startWith({kFirst, kSecond});
    ASSERT_TRUE(plays(kFirst));
    readInkWhen(
        &player(), &QVX_PlayerView::stateChanged, [this] { return player().failed(); }, "loadedFailedView");
    swipe();
    ASSERT_SOON(ink);
    EXPECT_FALSE(ink->isEmpty()) << "the failure view is not drawn as the video fails";
}

TEST_F(DrawnWhenItComes, TheUnlockButtonInTheFrameThatEndsThePreview)
{
    startWith({kTwentyCoins});
    ASSERT_TRUE(plays(kTwentyCoins));
    readInkWhen(
        &player(), &QVX_PlayerView::stateChanged, [this] { return player().blurred(); }, "unlockVideo");
    seekTo(12);
    ASSERT_SOON(ink);
    EXPECT_FALSE(ink->isEmpty()) << "the unlock button is not drawn as the preview ends";
}

TEST_F(DrawnWhenItComes, TheFullScreenButtonWithTheFirstPictureOfALandscapeVideo)
{
    // The landscape video's first picture waits until its cell is the current one and watched.
    service.faults().always("/clips/2/*", demo::Fault::hold());
    startWith({kFirst, kLandscape});
    ASSERT_TRUE(plays(kFirst));
    swipe();
    ASSERT_SOON(service.count("/clips/2/*") > 0 && app.shows("playerLoading"));
    EXPECT_FALSE(app.shows("quanbtn"));
    const auto *surface =
        qobject_cast<VideoSurface *>(app.item("currentCell")->findChild<QQuickItem *>("videoSurface"));
    ASSERT_TRUE(surface);
    readInkWhen(
        surface, &VideoSurface::videoRectChanged,
        [surface] { return surface->videoRect().width() > surface->videoRect().height(); }, "quanbtn");
    service.faults().clear("/clips/2/*");
    service.faults().release();
    ASSERT_SOON(ink);
    EXPECT_FALSE(ink->isEmpty()) << "the full-screen button is not drawn with the landscape picture";
}

TEST_F(DrawnFeedLook, AnEmptyFollowFeedShowsItsTextAndItsCoralButton)
{
    startWith({kFirst});
    ASSERT_TRUE(plays(kFirst));
    app.tap("attentionBtn");
    ASSERT_SOON(app.shows("您还没有关注过别人，快去关注吧~") && !app.showsHud());
    EXPECT_TRUE(holds(app, {
                               frameOf("ntxt", {85, 270, 220, 40}),
                               text("ntxt", whiteOverBackground(0.4), 14),
                               frameOf("nbtn", {131, 330, 128, 36}),
                               colourAt("the button's left", {141, 348}, kCoral),
                               colourAt("the button's right", {249, 348}, kCoral),
                               corners("nbtn", 18),
                               text("去关注", Qt::white, 14),
                           }));
    app.screenshot("look-follow-empty");
}

TEST_F(DrawnFeedLook, TheCoinAlertSetsThePriceInGoldBetweenWhiteTexts)
{
    service.world()->newcomer.coins = 20;
    startWith({kTwentyCoins});
    ASSERT_TRUE(plays(kTwentyCoins));
    seekTo(12);
    ASSERT_SOON(app.shows("确认支付"));
    const QString summary = "该视频由【" + service.world()->account(video(kTwentyCoins).authorCode)->nick
                            + "】上传，您最终购买价格为";
    EXPECT_TRUE(holds(app, {
                               text(summary, Qt::white, 14),
                               text("20", QColor(255, 181, 40), 32),
                               text("金币    ", Qt::white, 16),
                           }));
    app.screenshot("look-coin-alert");
}

/// The comments sheet: the lower seven tenths of the screen and its title bar 50 points above them.
class DrawnCommentsLook : public Watching {};

TEST_F(DrawnCommentsLook, TheSheetItsInputBarAndItsQuotaBannerStandWhereTheirLayoutPutsThem)
{
    service.world()->newcomer.commentsToday = 3;
    startWith({kFirst});
    ASSERT_TRUE(plays(kFirst));
    app.tap("commentItem");
    ASSERT_SOON(app.shows(video(kFirst).comments.first().content));
    const qreal titleTop = 0.3 * 844 - 50;
    EXPECT_TRUE(holds(app, {
                               fills("the title bar", {150, titleTop + 2, 150, 8}, kSheet),
                               colourAt("the list", {380, 0.3 * 844 + 10}, kSheet),
                               text("titleLab", Qt::white, 15, true),
                               placeOf("close", {340, titleTop + 5, 40, 40}),
                               frameOf("messageField", {15, 844 - 49 + 4.5, 315, 40}),
                               fillOf("messageField", over(Qt::white, 0.1, kSheet)),
                               placeOf("发送", {345, 844 - 49 + 9.5, 30, 30}),
                           }));

    app.type("messageField", "一条");
    app.tap("发送");
    ASSERT_SOON(app.shows("vipBtn"));
    EXPECT_TRUE(holds(app, {
                               frameOf("vipBtn", {129, 844 - 98 + 50, 132, 40}),
                               colourAt("the button's left", {139, 816}, kCoral),
                               colourAt("the button's right", {251, 816}, kCoral),
                               corners("vipBtn", 20),
                           }));
    app.screenshot("look-comments-limit");
}

TEST_F(DrawnCommentsLook, AnEmptyListShowsItsTextUnderItsPicture)
{
    service.world()->video(kFirst)->comments.clear();
    startWith({kFirst});
    ASSERT_TRUE(plays(kFirst));
    app.tap("commentItem");
    ASSERT_SOON(app.shows("暂无评论，留下自己的印记吧"));
    // 70 down in the list, 110 left of the middle; the text 112 below the picture's top.
    EXPECT_TRUE(
        holds(app, {
                       placeOf("暂无评论，留下自己的印记吧", {195 - 110 + 35, 0.3 * 844 + 70 + 112, 150, 44}),
                       text("暂无评论，留下自己的印记吧", over(Qt::white, 0.6, kSheet), 14),
                   }));
    app.screenshot("look-comments-empty");
}

/// A page of one colour, against which the sheet stands out.
class BlankPage : public QVX_BaseViewController {
public:
    explicit BlankPage(Context &context)
        : QVX_BaseViewController(context, "Test/EmptyPage")
    {
    }
};

/// Presented over the page, the sheet comes up from below with its dim, and handing the user on to a
/// commenter's page it goes at once. Stepped frame by frame, which the software renderer follows.
class CommentsSheetMotion : public Journey {
protected:
    static constexpr auto kFrame = 16ms;

    QRgb pixelAt(const QImage &shown, QPointF point) const
    {
        return shown.pixel((point * shown.devicePixelRatio()).toPoint());
    }
};

TEST_F(CommentsSheetMotion, TheSheetComesUpWithItsDimAndGoesAtOnceToACommenter)
{
    app.start();
    app.navigator().push<BlankPage>();
    app.settle();
    const QPointF top(5, 40);
    const QPointF bottom(5, 844 - 30);
    const QRgb page = pixelAt(app.grab(), top);
    {
        AnimationClock clock;
        app.navigator().popup(route::Comments{{.id = 1001}});
        for (int step = 0; step < 5; ++step)
            clock.step(kFrame);
        const QImage coming = app.grab();
        EXPECT_EQ(pixelAt(coming, top), page) << "the dim comes up with the sheet";
        EXPECT_TRUE(colourAt("the sheet coming up", bottom, kSheet).check(coming, nullptr));
        for (int step = 0; step < 25; ++step)
            clock.step(kFrame);
        EXPECT_TRUE(colourAt("dimmed by black at 40 %", top, over(Qt::black, 0.4, QColor(page)))
                        .check(app.grab(), nullptr));
    }
    app.tap("commenter");
    AnimationClock clock;
    clock.step(kFrame);
    // The author's page has only begun to slide in over the page, which its own shade barely darkens.
    const QImage gone = app.grab();
    for (const QPointF point : {top, bottom})
        EXPECT_GT(qGray(pixelAt(gone, point)), 0.8 * qGray(page))
            << "neither sheet nor dim is left a frame after";
}

/// The author page under its bar.
class DrawnAuthorLook : public Watching {};

TEST_F(DrawnAuthorLook, AnOpaqueBarOverTheHeaderAndItsRoundLowerCorners)
{
    startWith({kFirst});
    ASSERT_TRUE(plays(kFirst));
    app.tap("作者主页");
    ASSERT_SOON(app.shows("+关注"));
    EXPECT_TRUE(
        holds(app, {
                       fills("the bar", {120, 10, 150, 44}, QColor(51, 72, 93)),
                       frameOf("bbg", {0, 64, 390, 200}),
                       colourAt("the page beyond the lower left corner", {1, 263}, kBackground),
                       colourAt("the page beyond the lower right corner", {389, 263}, kBackground),
                       frameOf("titles", {0, 264, 390, 40}),
                       // The works' first tile, 8 points in, 119 by 159, rounds its cover on black.
                       colourAt("black beyond the first cover's upper left corner", {8.5, 304.5}, Qt::black),
                       colourAt("black beyond its lower left corner", {8.5, 462.5}, Qt::black),
                   }));
    app.screenshot("look-author");
}

} // namespace
} // namespace fenniq::test
