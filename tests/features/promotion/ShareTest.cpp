/*
 * Drives the share page and its invite records through the running app against a demo service, and
 * checks what is drawn, requested and stored. Each test opens the page, then taps or drags by
 * visible text or item name, and waits before it reads what arrives later. Special answers are
 * queued before the action that fetches them. Requests are counted per path over a whole test, so
 * an expected count or page number depends on every step before it. The suites that measure the
 * records' drawing share a fixture that first keeps a picture of the bare page.
 */
#include "PromotionJourney.h"
#include "features/promotion/share/QVX_InviteRecsAlert.h"
#include "service/pictures/QrCodes.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Drawing.h"
#include "support/journey/Items.h"
#include "support/journey/Look.h"

#include <QEasingCurve>

#include <QDir>

namespace fenniq::test {
namespace {

using SharePage = PromotionJourney;

// Joined to the pages host for the expected address, and counted to show that nothing asked for
// it.
constexpr auto kTips = "/html/fx.html";

// The poster is checked by reading its QR code back, from the screen and from the saved file, so
// the code has to be drawn clearly enough to decode.
TEST_F(SharePage, SharesTheTextAndAPosterOfTheCurrentAddress)
{
    // A reference, so the new address assigned further down reaches the services' own
    // configuration and the expectations read the same object.
    SysModel &configuration = app.services().appInfo.app_sysMsg.value();
    app.navigator().push(route::ShareProfit{});
    ASSERT_SOON(app.shows(app.userCode()) && detectQRCode(app.grab()) == configuration.share_url);
    // The border is an object of its own in QML, so its colour and width are read from that
    // object.
    const QObject *frame = app.item("inviteCodeFrame")->property("border").value<QObject *>();
    EXPECT_EQ(frame->property("color").value<QColor>(), QColor(204, 204, 204));
    EXPECT_EQ(frame->property("width"), 1);
    app.screenshot("share");

    app.tap("复制链接分享");
    app.tap("复制");
    // The whole share text is copied, though the button speaks of a link.
    EXPECT_EQ(app.clipboard, configuration.share_text.value());

    // The address is changed before the user, so it is already new when the code changes. The page
    // stays open, and both its text and its poster have to follow.
    configuration.share_url = "https://example.org/?code=OTHER1";
    app.services().userModel.edit([](UserInfoModel &user) { user.code = "OTHER1"; });
    ASSERT_SOON(app.shows("OTHER1") && detectQRCode(app.grab()) == configuration.share_url);

    app.tap("保存图片分享");
    ASSERT_SOON(app.shows("分享图已保存"));
    const auto album = QDir(app.services().platform.folders.pictures).entryInfoList(QDir::Files);
    // One tap saves one file, and `first()` below relies on there being one.
    ASSERT_EQ(album.size(), 1);
    EXPECT_EQ(detectQRCode(QImage(album.first().filePath())), configuration.share_url);
}

TEST_F(SharePage, ThePosterScrollsUnderABarThatDarkensOverTheFirst44Points)
{
    app.navigator().push(route::ShareProfit{});
    ASSERT_SOON(app.shows(app.userCode()));
    QQuickItem *poster = app.item("poster");
    EXPECT_EQ(poster->property("contentHeight").toReal(), 1075);
    // Above the title, where the bar draws nothing but its background.
    const auto barColour = [&] {
        // The bar is measured at rest, and a point is scaled to the grab's pixels: at a ratio of
        // 2, (195, 4) is read at (390, 8).
        app.settle();
        return app.grab().pixelColor(app.window().devicePixelRatio() * QPointF(195, 4).toPoint());
    };
    const QColor page("#1C0C3D");
    const QColor atTop = barColour();
    // If both colours were equal, the midpoint checks below would prove nothing.
    EXPECT_NE(atTop, page) << "the poster shows through at the top";

    // Halfway to 44, each channel should lie midway between both ends: a red of 128 at the top and
    // the page's 28 give 78, so 58 to 98 passes. The tolerance is wide because the poster behind
    // the bar has moved by 22 too.
    poster->setProperty("contentY", 22);
    const QColor half = barColour();
    EXPECT_NEAR(half.red(), (page.red() + atTop.red()) / 2.0, 20);
    EXPECT_NEAR(half.blue(), (page.blue() + atTop.blue()) / 2.0, 20);

    app.drag("poster", {0, -400});
    // From 44 on the bar hides the poster, so the colour must match exactly. Waiting for the flick
    // to end also keeps the screenshot still.
    ASSERT_SOON(poster->property("contentY").toReal() >= 44 && !poster->property("moving").toBool());
    EXPECT_EQ(barColour(), page);
    app.screenshot("share-scrolled");
}

TEST_F(SharePage, InviteRecordsReadEachRowAndTheCount)
{
    // The first date lies a minute before midnight: converted to a zone one hour further east it
    // would read 2 March. The second names a day that doesn't exist, and the third row has numbers
    // where texts belong.
    answerOnce(kInvites, R"({"total": 7, "data": [{"nick": "甲", "created_at": "2024-03-01 23:59:00"},
                                                  {"nick": "乙", "created_at": "2024-02-30 10:00:00"},
                                                  {"nick": 7, "created_at": 20240301}]})");
    app.navigator().push(route::ShareProfit{});
    app.tap("邀请记录");
    ASSERT_SOON(app.shows("2024/03/01") && app.shows("乙"));
    // Today in the service's zone, eight hours ahead of UTC, which is another day here for part of each day.
    const QString today = QDateTime::currentDateTimeUtc().toOffsetFromUtc(8 * 3600).toString("yyyy/MM/dd");
    EXPECT_TRUE(app.shows(today)) << "an unreadable date stands for today";
    EXPECT_TRUE(app.shows("用户名字")) << "a nick that is no text";
    // The count comes from "total", not from the three rows sent.
    EXPECT_EQ(app.services().userModel.user().invite, 7);

    // The total is a text this time, so the 7 stays, while the empty list still replaces the rows.
    // Pulling down at the top asks for page 1 again.
    answerOnce(kInvites, R"({"total": "9", "data": []})");
    app.drag("inviteRecords", {0, 300});
    ASSERT_SOON(app.shows("还没有邀请到好友"));
    EXPECT_EQ(invitePagesAsked(), QList<int>({1, 1}));
    EXPECT_EQ(app.services().userModel.user().invite, 7) << "a count is a whole JSON number";
}

// The number given to `showAgain` is the total of record requests so far, so adding or removing a
// request shifts all the later ones.
TEST_F(SharePage, InviteRecordsKeepTheirRowsAndPageFromOneShowingToTheNext)
{
    // Read from the model rather than the screen, since a list view creates items only for the
    // rows near its visible part.
    const auto nicks = [&] {
        const auto *rows = app.item("inviteRecords")->property("model").value<QAbstractItemModel *>();
        const int nick = rows->roleNames().key("nick");
        QStringList shown;
        for (int row = 0; row < rows->rowCount(); ++row)
            shown.append(rows->index(row, 0).data(nick).toString());
        return shown;
    };
    // The samples are numbered in the order the service sends them.
    const auto areSamples = [](const QStringList &nicks, int count) {
        // A wrong length fails at once and also keeps the loop from reading past the end.
        bool inOrder = nicks.size() == count;
        for (int i = 0; inOrder && i < count; ++i)
            inOrder = nicks[i].endsWith(QString("（示例%1）").arg(i + 1));
        return inOrder;
    };
    // Needs the records to be open, as it closes them first. It returns once the request for the
    // new showing is counted and the spinner is gone.
    const auto showAgain = [&](int request) {
        app.tap("close");
        ASSERT_SOON(!app.shows("inviteRecords"));
        app.tap("邀请记录");
        ASSERT_SOON(service.count(kInvites) == request && !app.showsHud());
        app.settle();
    };

    app.navigator().push(route::ShareProfit{});
    app.tap("邀请记录");
    ASSERT_SOON(app.shows("晚风（示例1）"));
    app.screenshot("invite-records");
    // A page has 20 rows, so reaching the end of 23 takes a second page with the last 3.
    scrollTo("inviteRecords", "已经到底了");
    ASSERT_TRUE(areSamples(nicks(), 23));

    // Two more since: the last page comes again, and its rows show once.
    service.world()->me().otherInvitees = 25;
    // Page 2 now brings samples 21 to 25, of which 21 to 23 are already shown: the list must grow
    // to 25, not 28.
    showAgain(3);
    EXPECT_EQ(invitePagesAsked(), QList<int>({1, 2, 2}));
    EXPECT_TRUE(areSamples(nicks(), 25)) << nicks().join(' ').toStdString();
    EXPECT_TRUE(app.shows("晚风（示例1）"));
    EXPECT_TRUE(showsAsItIs(app, "inviteRecords"));
    app.screenshot("invite-records-again");

    // An answer without data neither clears the rows nor moves the page on: the next showing asks
    // for page 2 again.
    answerOnce(kInvites, "null");
    showAgain(4);
    EXPECT_EQ(invitePagesAsked().last(), 2);
    EXPECT_TRUE(areSamples(nicks(), 25));
    EXPECT_TRUE(app.shows("晚风（示例1）"));
    EXPECT_FALSE(app.shows("还没有邀请到好友"));

    // A newcomer goes first and moves every row on by one: the page that comes again starts with a row
    // shown before, which still shows once. The newcomer comes with the first page.
    demo::Account &newcomer = service.world()->accountOfDevice("newcomer's phone");
    newcomer.nick = "新朋友";
    // The parent code is what makes the newcomer an invitee of this account.
    newcomer.parentCode = service.world()->me().code;
    // With 26 invitees, page 2 holds samples 20 to 25. All of them are shown already, so the list
    // stays as it was.
    showAgain(5);
    EXPECT_EQ(invitePagesAsked().last(), 2);
    EXPECT_TRUE(areSamples(nicks(), 25)) << nicks().join(' ').toStdString();
    EXPECT_TRUE(showsAsItIs(app, "inviteRecords"));
    app.drag("inviteRecords", {0, 300});
    ASSERT_SOON(service.count(kInvites) == 6 && app.shows("新朋友"));
    EXPECT_EQ(nicks().value(0), "新朋友");
    // A refresh leaves the first page alone: the newcomer and samples 1 to 19.
    EXPECT_TRUE(areSamples(nicks().mid(1), 19)) << nicks().join(' ').toStdString();

    // Another account's invitees start from the first page.
    app.services().userModel.edit([](UserInfoModel &user) { user.code = "OTHER1"; });
    // Only the app's user has changed. The service still answers for the same account, whose
    // invitees are now the newcomer and one sample.
    service.world()->me().otherInvitees = 1;
    showAgain(7);
    EXPECT_EQ(invitePagesAsked().last(), 1);
    EXPECT_TRUE(areSamples(nicks().mid(1), 1)) << nicks().join(' ').toStdString();
}

TEST_F(SharePage, InviteRecordsShownAgainAskForThePageThatWasRefused)
{
    app.navigator().push(route::ShareProfit{});
    app.tap("邀请记录");
    ASSERT_SOON(app.shows("晚风（示例1）") && !app.showsHud());
    // Serves the next request only, which is the one for page 2.
    service.faults().once(kInvites, Fault::refuse(500, "稍后再试"));
    EXPECT_TRUE(waitUntil([&] {
        // Drags are repeated until the list asks for more, and stop as soon as it has, so that no
        // further page is requested.
        if (service.count(kInvites) < 2)
            app.drag("inviteRecords", {0, -200});
        return service.count(kInvites) == 2;
    }));
    // Lets the refusal arrive before the records are closed.
    app.settle();
    app.tap("close");
    ASSERT_SOON(!app.shows("inviteRecords"));

    app.tap("邀请记录");
    ASSERT_SOON(service.count(kInvites) == 3 && !app.showsHud());
    EXPECT_EQ(invitePagesAsked(), QList<int>({1, 2, 2}));
    scrollTo("inviteRecords", "已经到底了");
    const auto *rows = app.item("inviteRecords")->property("model").value<QAbstractItemModel *>();
    // 20 rows and 3 more. Skipping the refused page would leave 20, and adding it twice would give
    // 26.
    EXPECT_EQ(rows->rowCount(), 23) << "the refused page comes after the first, once";
}

TEST_F(SharePage, InviteRecordsShownAgainWaitForThePageUnderWayAndDropAnotherAccounts)
{
    using namespace std::chrono_literals;
    app.navigator().push(route::ShareProfit{});
    app.tap("邀请记录");
    ASSERT_SOON(app.shows("晚风（示例1）") && !app.showsHud());
    // Starts a refresh whose answer is held back until `release()`, then closes the records over
    // it. They must be open and at their top, and `request` is the total count once the refresh
    // has gone out.
    const auto closeWhileRefreshing = [&](Fault answer, qsizetype request) {
        answer.held = true;
        service.faults().once(kInvites, answer);
        app.drag("inviteRecords", {0, 300});
        ASSERT_SOON(service.count(kInvites) == request);
        app.tap("close");
        ASSERT_SOON(!app.shows("inviteRecords"));
    };

    // The pull-to-refresh still under way brings the rows: the spinner waits for it, and goes with it.
    closeWhileRefreshing(Fault::data(parseJson(R"({"total": 1, "data": [{"nick": "甲"}]})")), 2);
    app.tap("邀请记录");
    ASSERT_SOON(app.shows("inviteRecords") && app.showsHud());
    app.settle();
    // The settling before this gives a needless second request time to show up.
    EXPECT_EQ(service.count(kInvites), 2);
    service.faults().release();
    ASSERT_SOON(!app.showsHud() && app.shows("甲"));
    EXPECT_FALSE(app.shows("晚风（示例1）"));
    EXPECT_TRUE(showsAsItIs(app, "inviteRecords"));
    EXPECT_EQ(invitePagesAsked(), QList<int>({1, 1}));
    EXPECT_EQ(app.services().userModel.user().invite, 1);

    // An answer that comes after another account has signed in is the previous one's, and counts for nobody.
    closeWhileRefreshing(Fault::data(parseJson(R"({"total": 7, "data": []})")), 3);
    demo::Account &other = service.world()->accountOfDevice("another phone");
    other.otherInvitees = 2;
    // The new account has to be in place before the answer is released, or the answer would still
    // belong to the user shown.
    EXPECT_TRUE(app.signInAs(other.code));
    app.services().session.refreshUserInfo();
    ASSERT_SOON(app.userCode() == other.code);
    // The held answer says 7, so a count of 2 tells the two accounts apart.
    ASSERT_EQ(app.services().userModel.user().invite, 2);
    service.faults().release();
    // That nothing happens can only be watched for a while: the wait must run out without the
    // count changing.
    EXPECT_FALSE(waitUntil([&] { return app.services().userModel.user().invite != 2; }, 500ms));

    app.tap("邀请记录");
    ASSERT_SOON(app.shows("青柠（示例2）") && !app.showsHud());
    EXPECT_FALSE(app.shows("甲"));
    EXPECT_EQ(invitePagesAsked().last(), 1);
}

// Opens the share page and keeps a picture of it without the records, so that tests can tell the
// dimmed page from the bare one.
class InviteRecordsOverThePage : public PromotionJourney {
protected:
    void SetUp() override
    {
        PromotionJourney::SetUp();
        app.navigator().push(route::ShareProfit{});
        ASSERT_SOON(app.shows(app.userCode()));
        app.settle();
        // The page as it stays: its pictures may come after its texts, and fade in.
        ASSERT_TRUE(app.picturesArrived(kPatience));
        // Carries the fade-in of the pictures to its end before the page is grabbed.
        AnimationClock clock;
        clock.step(std::chrono::milliseconds(250));
        page = app.grab();
    }

    // Takes a point of the window and reads the pixel there: at a ratio of 2, (5, 100) is pixel
    // (10, 200).
    static QRgb pixelAt(const QImage &shown, QPointF point)
    {
        return shown.pixel((point * shown.devicePixelRatio()).toPoint());
    }
    /// The page's colour there, dimmed by black at 70 %.
    QColor dimmed(QPointF point) const
    {
        const QRgb there = pixelAt(page, point);
        // Black at 70 % leaves 30 % of each channel, so 200 becomes 60.
        return {qRound(qRed(there) * 0.3), qRound(qGreen(there) * 0.3), qRound(qBlue(there) * 0.3)};
    }

    // The card is 340 points wide, 25 in from either side; 16/13 as high, centred on the window.
    const QRectF card{25, 213, 340, 418};
    const QPointF clear{5, 100}; // Beside the card, in the dim.
    // Filled at the end of `SetUp`; `dimmed` reads from it.
    QImage page;
};

using InviteRecordsMotion = InviteRecordsOverThePage;

// The animations are stepped by hand, which the software scene graph alone lets a test do.
TEST_F(InviteRecordsMotion, TheCardGrowsFromAFifthOverADimThatComesAndGoesAtOnce)
{
    using namespace std::chrono_literals;
    QList<std::pair<double, double>> scales; // Milliseconds since the show, and the card's scale then.
    QList<QRgb> dims;
    {
        // Lives in a block of its own, so it is gone before the waits below. Closing gets a new
        // clock.
        AnimationClock clock;
        app.navigator().popup<QVX_InviteRecsAlert>();
        // 23 frames of 16 ms reach 352 ms, past the 300 ms of the growth, so the full size is
        // measured as well.
        for (int step = 0; step <= 22; ++step) {
            QCoreApplication::processEvents();
            const QImage shown = app.grab();
            dims.append(pixelAt(shown, clear));
            // Frames without a card yet are left out of the scales. A card 68 points wide on the
            // screen counts as 68 / 340 = 0.2.
            const QList<QQuickItem *> found = itemsNamed(app.window().contentItem(), "inviteCard");
            if (!found.isEmpty())
                scales.append(
                    {step * 16.0,
                     found.first()->mapRectToScene(found.first()->boundingRect()).width() / card.width()});
            // Moved on last, so the first frame is taken at 0 ms.
            clock.step(16ms);
        }
    }
    // Every frame must equal the first: a fade would give differing colours.
    EXPECT_EQ(dims.count(dims.first()), dims.size()) << "the page is dimmed at once";
    EXPECT_LT(strayFrom(scales, easedIn, 300, 0.2, 1), 0.012)
        << "it grows from a fifth along the ease-in curve in 300 ms, not as "
        << testing::PrintToString(scales);

    ASSERT_SOON(app.shows("晚风（示例1）") && !app.showsHud());
    app.settle();
    AnimationClock clock;
    app.tap("close");
    // A single frame is all that closing gets before the page must be bare again.
    clock.step(16ms);
    const QImage next = app.grab();
    EXPECT_EQ(pixelAt(next, clear), pixelAt(page, clear)) << "the dim goes at once";
    EXPECT_EQ(pixelAt(next, card.center()), pixelAt(page, card.center())) << "and the card with it";
}

using DrawnInviteRecords = InviteRecordsOverThePage;

TEST_F(DrawnInviteRecords, ACardOnTheDarkAlertSweepWithItsTitleColumnsAndRows)
{
    app.tap("邀请记录");
    ASSERT_SOON(app.shows("晚风（示例1）") && !app.showsHud());
    const QColor rows(213, 105, 95);
    // The list's frame follows from the card's: it starts at (49, 311) and is 292 by 295, which
    // leaves 24 points at either side and 25 under it.
    EXPECT_TRUE(look::holds(
        app,
        {look::frameOf("inviteCard", card),
         // Round by 15: the dimmed page shows at the very corner. At its right the card's dark end lies on a
         // page dimmed nearly as dark, so the left corners tell.
         look::colourAt("the top left corner is round", card.topLeft() + QPointF(1, 1),
                        dimmed(card.topLeft() + QPointF(1, 1))),
         look::colourAt("the bottom left corner is round", card.bottomLeft() + QPointF(1, -1),
                        dimmed(card.bottomLeft() + QPointF(1, -1))),
         look::gradient("the card runs from #470348 to #072A3C, left to right",
                        QRectF(card.x(), card.y() + 15, card.width(), 8), QColor("#470348"),
                        QColor("#072A3C")),
         look::colourAt("the page is dimmed by black at 70 %", clear, dimmed(clear)),
         look::text("inviteTitle", QColor(53, 188, 203), 18, true), look::text("注册时间", Qt::white, 16),
         look::text("用户名称", Qt::white, 16), look::text("晚风（示例1）", rows, 13),
         look::frameOf("inviteRecords", QRectF(card.x() + 24, card.y() + 25 + 73, 292, 418 - 50 - 73))}));
    // A button of 40 points, 10 under the card, that takes touches in a box of 44. It draws only its cross.
    EXPECT_EQ(look::frameInWindow(app.item("close")),
              QRectF(card.center().x() - 22, card.bottom() + 8, 44, 44));
    app.screenshot("invite-records-look");
}

using DrawnSharePage = PromotionJourney;

// The expected frame assumes a window 390 points wide, where 300 + 80 leaves 10, and a status bar
// of 20 above the 3.
TEST_F(DrawnSharePage, TheInviteRecordsButtonIsYellowInTheBarsCorner)
{
    app.navigator().push(route::ShareProfit{});
    ASSERT_SOON(app.shows(app.userCode()));
    // It draws only its text, in rgb(254, 213, 1), 80 by 30 at 10 points from the right and 3 under the
    // status bar.
    EXPECT_EQ(look::frameInWindow(app.item("inviteRecordsButton")), QRectF(300, 23, 80, 30));
    EXPECT_TRUE(look::holds(app, {look::text("邀请记录", QColor(254, 213, 1), 14)}));
}

TEST_F(SharePage, TheTipsComeFromTheirOwnHostAndNeverFromTheLine)
{
    app.navigator().push(route::ShareProfit{});
    app.tap("高成功率分享小技巧 让你的消息不再未读 >");
    ASSERT_SOON(app.shows("分享小技巧") && app.shows("保存图片分享") && !app.showsTextContaining("不再未读"));
    EXPECT_EQ(app.navigator().top()->property("openUrl").toUrl(),
              QUrl(service.url(demo::Host::Pages, kTips)));
    app.screenshot("share-tips");

    // The app is started again with the host cleared, and the request log is emptied so that the
    // count at the end covers this run only.
    app.settings.staticPagesHost.clear();
    app.start();
    service.forgetRequests();
    app.navigator().push(route::ShareProfit{});
    app.tap("高成功率分享小技巧 让你的消息不再未读 >");
    ASSERT_SOON(app.shows("高成功率分享小技巧") && app.shows("保存图片分享"));
    // Without a host the page still opens, with its title and save button, but has no address to
    // load.
    EXPECT_EQ(app.navigator().top()->property("openUrl").toUrl(), QUrl());
    // Gives a stray request time to go out before none is expected.
    app.settle();
    EXPECT_EQ(service.count(kTips), 0);
}

} // namespace
} // namespace fenniq::test
