/*
 * Follows the launch advertisement from the launch that learns of it to the later one that shows
 * it, and checks how the advertisement and the tab bar are drawn. offer() has to run first,
 * because it prepares the service and then starts the app once, which leaves the advertisement's
 * details in the defaults. launchUntilCached() adds a launch that ends with the picture on disk.
 * Tests that need the registration to be late hold the ping instead and look at what the launch
 * screen does meanwhile.
 */
#include "features/launch/LaunchJourney.h"
#include "service/LaunchAd.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Drawing.h"
#include "support/journey/Look.h"

namespace fenniq::test {
namespace {

class Advertisement : public LaunchJourney {
protected:
    /// Has a launch learn of an advertisement.
    void offer(const QString &format, const QString &scheme = {}, const QString &link = {})
    {
        service.world()->offerLaunchAdvert(format);
        service.world()->launchAdvertSeconds = "1";
        // Without a scheme the service's own link stays in place, which the first test reads back
        // to compare with the browsed address.
        if (!scheme.isEmpty()) {
            service.world()->launchAdvert["scheme"] = scheme;
            service.world()->launchAdvert["link"] = link;
        }
        app.start();
    }

    void launchUntilCached()
    {
        app.launch();
        // The folder's name has to be spelled just as the app spells it, or the wait below would
        // look into a folder that never fills.
        const QString cache = app.services().platform.folders.cache + "/LuanchAdDataSource";
        ASSERT_SOON(!QDir(cache).entryList({"*.data"}).isEmpty());
    }

    Defaults &defaults() const { return *app.services().platform.defaults; }
};

TEST_F(Advertisement, IsFetchedAtOneLaunchAndShownAtTheNext)
{
    offer("ceb");
    const QString link = service.world()->launchAdvert["link"].toString();

    launchUntilCached();
    ASSERT_SOON(app.shows("进入") && app.services().userModel.userInfo());
    // So far the picture has only reached the cache. A tap in the middle of the window therefore
    // opens no link and doesn't leave the launch screen; the button has to be tapped.
    app.tapAt({195, 400});
    EXPECT_FALSE(app.shows("advertisement") || hasTabs());
    app.tap("进入");
    ASSERT_SOON(hasTabs());
    EXPECT_EQ(app.browsed, QStringList());

    // The service now names another link. Waiting until ADHref has changed makes sure that the new
    // one is stored before the tap, so the test tells the link on show from the one kept for a
    // later launch. The double tap must still open it just once.
    service.world()->launchAdvert["link"] = "http://127.0.0.1/next";
    app.launch();
    ASSERT_SOON(app.shows("进入") && defaults().text("ADHref") != link);
    app.screenshot("launch-advertisement");
    app.doubleTap("advertisement");
    ASSERT_SOON(hasTabs());
    app.settle();
    EXPECT_EQ(app.browsed, QStringList{link});
}

using DrawnAdvertisement = Advertisement;

TEST_F(DrawnAdvertisement, ItsSkipButtonIsABlackVeilOf80By36)
{
    offer("ceb");
    launchUntilCached();
    ASSERT_SOON(app.shows("进入"));
    app.quit();
    app.launch();
    ASSERT_SOON(app.shows("进入"));
    // In a window 390 wide the button starts at 290 and ends at 370, which leaves 20 to the right
    // edge.
    EXPECT_EQ(look::frameInWindow(app.item("skipAdvertisement")), QRectF(390 - 100, 40, 80, 36));
    EXPECT_TRUE(look::holds(app, {look::text("进入", Qt::white, 12)}));
}

using DrawnTabBar = Advertisement;

// The tab bar in its own blue at 0.99, each name that it does not show as selected in bold 14 at white 0.85
// and 0.95.
TEST_F(DrawnTabBar, IsDrawnInItsOwnColours)
{
    app.start();
    const QColor bar(51, 72, 93);
    const QColor name(209, 210, 211);
    // The bar takes the last 49 of the window's 844 points, so it starts at 795. The two samples
    // of plain blue, from 839 to 843 and from 797 to 837, lie within it.
    EXPECT_TRUE(look::holds(app, {
                                     look::frameOf("tabBar", {0, 844 - 49, 390, 49}),
                                     look::fills("the bar below the names", {0, 839, 150, 4}, bar),
                                     look::fills("the bar beside the names", {236, 797, 6, 40}, bar),
                                     look::text("精选", name, 14, true),
                                     look::text("我的", name, 14, true),
                                 }));
}

// The centre button's picture runs in the palette's gradient, from rgb(81, 95, 236) at its top left to
// rgb(254, 44, 85) at its bottom right.
TEST_F(DrawnTabBar, TheCentreButtonRunsFromBlueToRed)
{
    app.start();
    const QSizeF size(45, 44);
    // Measured from the item's centre, half the picture's 45 by 44 away, so that an item larger
    // than its picture gives the same origin.
    const QPointF origin = look::frameInWindow(app.item("creatorButton")).center() - QPointF(22.5, 22);
    const auto along = [&](QPointF point) {
        // The point is projected onto the diagonal, which gives 0 at the top left and 1 at the
        // bottom right. For (11, 12) that is (495 + 528) / 3961, about 0.258, and so the colour
        // rgb(126, 82, 197).
        const double share = (point.x() * size.width() + point.y() * size.height())
                             / (size.width() * size.width() + size.height() * size.height());
        const auto mix = [share](int from, int to) { return qRound(from + (to - from) * share); };
        return look::colourAt(QString("%1, %2 of the picture").arg(point.x()).arg(point.y()).toStdString(),
                              origin + point, QColor(mix(81, 254), mix(95, 44), mix(236, 85)));
    };
    // In its rounded square, clear of the plus.
    EXPECT_TRUE(look::holds(app, {along({11, 12}), along({34, 11}), along({11, 33}), along({34, 33})}));
}

// A tap shows the tab's picture whole in the next frame, and the name of the tab it leaves.
TEST_F(DrawnTabBar, ATapTurnsNameAndPictureAtOnce)
{
    app.start();
    app.settle();
    // The two slots on the left, of the tab that is left and the one that is chosen.
    const QRectF tabsArea = look::frameInWindow(app.item("tabBar")).adjusted(0, 0, -390 * 0.6, 0);
    QImage next;
    QImage rest;
    {
        AnimationClock clock;
        app.tap("精选");
        // A single step of 16 ms is the next frame. Whatever still fades or moves then differs
        // from the picture taken at rest.
        clock.step(std::chrono::milliseconds(16));
        next = app.grab();
        // Sixty more steps make 960 ms, after which the bar counts as being at rest.
        for (int step = 0; step < 60; ++step)
            clock.step(std::chrono::milliseconds(16));
        rest = app.grab();
    }
    const qreal ratio = rest.devicePixelRatio();
    int differing = 0;
    for (int y = int(tabsArea.top() * ratio); y < int(tabsArea.bottom() * ratio); ++y) {
        // Differences of up to 8 in a channel are let pass. The area ends 234 points short of the
        // bar's right edge, so the other slots don't count.
        for (int x = 0; x < int(tabsArea.right() * ratio); ++x)
            differing += channelDifference(next.pixel(x, y), rest.pixel(x, y)) > 8;
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(Advertisement, CannotBeSkippedWhileItCounts)
{
    offer("gif");
    launchUntilCached();
    ASSERT_SOON(app.services().userModel.userInfo());
    // Written over the stored count between two launches, so that the coming launch counts down
    // from 1000.
    defaults().setText("ADSecs", "1000");

    app.launch();
    // Waiting for the user as well rules out that the tabs stay away merely because the
    // registration isn't done.
    ASSERT_SOON(app.shows("advertisement") && app.services().userModel.userInfo());
    app.tap("skipAdvertisement");
    // "1000" doesn't contain "99" but "999" does, so this shows that the count went on after the
    // tap.
    ASSERT_SOON(app.showsTextContaining("99"));
    EXPECT_FALSE(hasTabs());
}

TEST_F(Advertisement, LeftEarlyItWaitsForTheRegistration)
{
    offer("webp");
    // With the ping held the launch can't get as far as the tabs, so the advertisement is left
    // before there is an account.
    service.faults().always(kPing, Fault::hold());
    app.launch();
    app.tap("advertisement");
    // The second tap falls where the picture was and must not open the link again, hence the
    // single browsed address.
    app.tapAt({195, 400});
    EXPECT_EQ(app.browsed.size(), 1);
    EXPECT_FALSE(hasTabs());
    EXPECT_TRUE(app.showsHud());

    service.faults().release(kPing);
    ASSERT_SOON(hasTabs() && app.services().userModel.userInfo());
}

TEST_F(Advertisement, LeavesTheInAppLinkThatItShowedForTheHomePage)
{
    offer("webp", "video://", "7");
    service.faults().always(kPing, Fault::hold());
    app.launch();
    app.tap("advertisement");

    // Storing another advertisement, as a launch does when the service names a new one, must not
    // replace the link that the user has already chosen. That link can be taken once; the second
    // call finds nothing.
    LaunchAd::store(defaults(), {.startup = StartupConfig{.scheme = "user://", .link = "next"}});
    const VADModel left = LaunchAd::takeLink(defaults()).value();
    EXPECT_EQ(left.scheme.value() + left.link.value(), "video://7");
    EXPECT_FALSE(LaunchAd::takeLink(defaults()));
    EXPECT_EQ(app.browsed, QStringList());
}

TEST_F(Advertisement, CountsFiveSecondsWhenUnknownAndThreeWhenTooFew)
{
    const QTemporaryDir folder;
    Defaults stored(folder.filePath("defaults"));
    EXPECT_FALSE(LaunchAd::stored(stored));
    stored.setText("AdDataUrl", "http://127.0.0.1/a.jpg");
    // The count is read from text: "+7" gives 7, while an empty text, a word or a JSON number
    // gives 5. What can be read but is too small, such as "0" or "-2", is raised to 3.
    const std::pair<QJsonValue, int> cases[] = {{"+7", 7}, {"", 5}, {"soon", 5}, {7, 5}, {"0", 3}, {"-2", 3}};
    for (const auto &[value, seconds] : cases) {
        stored.setValue("ADSecs", value);
        EXPECT_EQ(LaunchAd::stored(stored).value().seconds, seconds);
    }
}

} // namespace
} // namespace fenniq::test
