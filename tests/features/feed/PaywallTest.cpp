/*
 * Plays videos past the end of their preview and checks when the picture blurs, what the viewer is
 * offered and how membership or coins lift the blur. watchPastThePreview brings the current video
 * beyond that point, and the tests then judge the blur or the alert themselves. Held purchase
 * requests let a test tap or swipe while the answer is still outstanding.
 */
#include "Watching.h"

#include "ui/alerts/QVX_KMAlert.h"

namespace fenniq::test {
namespace {

using demo::Fault;

constexpr auto kBuy = "/app/api/video/buy";

class Preview : public Watching {
protected:
    // Leaves the blur unchecked, since it also serves videos that must stay clear. Past 11, the
    // tick that ends a preview of 10 has gone by.
    void watchPastThePreview(qint64 id)
    {
        ASSERT_TRUE(plays(id));
        seekTo(12);
        ASSERT_SOON(player().playedValue() > 11);
    }
};

TEST_F(Preview, EndsStrictlyAfterItsLengthAndPlaysOnUnderTheBlur)
{
    startWith({kMembersOnly, kFirst});
    standInFor<route::VipCentre>();
    ASSERT_TRUE(plays(kMembersOnly));
    QList<int> blurredTicks;
    const QObject listener;
    QObject::connect(&player(), &QVX_PlayerView::timeTick, &listener, [&](int second) {
        // Tick 10 must still be clear and 11 blurred. Once a tick was blurred, later ones must be
        // too, whatever their second.
        EXPECT_EQ(player().blurred(), second > 10 || !blurredTicks.isEmpty()) << second;
        if (player().blurred())
            blurredTicks << second;
    });
    seekTo(10.2);
    ASSERT_SOON(app.shows("温馨提示"));
    app.screenshot("preview-membership");

    app.press(Qt::Key_Escape);
    ASSERT_SOON(blurredTicks.size() > 2);
    EXPECT_FALSE(app.top<QVX_KMAlert>());
    EXPECT_LT(player().frame().width(), 100) << "the picture itself is blurred";
    app.screenshot("preview-blurred");
    // The handler would go on demanding blur, but kFirst has to stay clear past the same point.
    player().disconnect(&listener);

    app.tap("unlockVideo");
    app.tap("购买会员");
    ASSERT_SOON(app.top<RouteSpy<route::VipCentre>>());
    app.press(Qt::Key_Escape);
    swipe();
    watchPastThePreview(kFirst);
    EXPECT_FALSE(player().blurred());
}

TEST_F(Preview, AMemberWatchesAllButStillPaysForACoinVideo)
{
    startWith({kMembersOnly, kTwentyCoins});
    ASSERT_TRUE(plays(kMembersOnly));
    app.services().userModel.edit([](UserInfoModel &user) { user.is_vip = "y"; });
    watchPastThePreview(kMembersOnly);
    EXPECT_FALSE(player().blurred());

    swipe();
    // The price ends in four blanks, on the cell and in the question alike.
    EXPECT_TRUE(app.shows("20金币    "));
    watchPastThePreview(kTwentyCoins);
    EXPECT_TRUE(player().blurred());
    ASSERT_SOON(app.shows("上传短视频"));
    EXPECT_EQ(app.count("金币    "), 1);
}

TEST_F(Preview, ABalanceEqualToThePriceBuysOnceAndTheVideoStartsAgainClear)
{
    service.world()->newcomer.coins = 20;
    startWith({kTwentyCoins});
    watchPastThePreview(kTwentyCoins);
    app.screenshot("preview-purchase");

    // The held answer keeps the first purchase open while a second is confirmed; the count of 1 at
    // the end shows that only one was sent.
    service.faults().once(kBuy, Fault::hold());
    app.tap("确认支付", 1);
    ASSERT_SOON(service.count(kBuy) == 1);
    app.tap("unlockVideo");
    app.tap("确认支付", 1);
    service.faults().release();
    ASSERT_SOON(app.toasted("购买成功", ToastKind::Success) && !player().blurred());
    watchPastThePreview(kTwentyCoins);
    EXPECT_FALSE(player().blurred());
    EXPECT_FALSE(app.showsHud());
    EXPECT_EQ(service.count(kBuy), 1);
    ASSERT_SOON(app.services().userModel.user().coins == 0);
}

TEST_F(Preview, APurchaseThatEndsAfterASwipeUnlocksItsOwnVideo)
{
    startWith({kTwentyCoins, kFirst});
    watchPastThePreview(kTwentyCoins);
    service.faults().once(kBuy, Fault::hold());
    app.tap("确认支付", 1);
    ASSERT_SOON(service.count(kBuy) == 1);
    swipe();
    service.faults().release();
    // The purchase is answered with kFirst already current: it must not disturb that video, yet be
    // in force on swiping back.
    ASSERT_SOON(service.count(kRights) == 1);
    ASSERT_TRUE(plays(kFirst));

    swipe(200);
    watchPastThePreview(kTwentyCoins);
    EXPECT_FALSE(player().blurred());
}

TEST_F(Preview, TooFewCoinsLeadToTheWallet)
{
    service.world()->newcomer.coins = 19;
    startWith({kTwentyCoins});
    standInFor<route::Wallet>();
    watchPastThePreview(kTwentyCoins);
    app.tap("确认支付", 1);
    app.item("金币余额不足");
    app.tap("前往充值");
    ASSERT_SOON(app.top<RouteSpy<route::Wallet>>());
    EXPECT_EQ(service.count(kBuy), 0);
}

TEST_F(Preview, TheLandscapePageStopsAndGoesOnAfterAPurchase)
{
    service.world()->video(kLandscape)->coins = 5;
    startWith({kLandscape});
    app.tap("全屏观看");
    watchPastThePreview(kLandscape);
    // Unlike the feed's cell, which plays on under the blur, this page pauses until the purchase
    // is through.
    EXPECT_EQ(player().playerStatu(), QVX_PlayerView::PlayerStatu::Pause);
    app.screenshot("landscape-purchase");
    app.tap("确认支付", 1);
    ASSERT_TRUE(plays(kLandscape));
}

} // namespace
} // namespace fenniq::test
