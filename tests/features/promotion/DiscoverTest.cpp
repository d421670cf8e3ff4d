/*
 * Drives the promotion pages in the running app and checks them by their texts, pixels, properties
 * and request counts. Each test scripts the service's answer first, then opens or pulls the page
 * that asks for it, and waits for a text or count that proves the answer has come before it checks
 * further. Answers that are held back let a test look at a page between its request and its data.
 * Changes to the banner are judged by comparing whole pictures from before and after an answer.
 */
#include "PromotionJourney.h"
#include "features/promotion/agent/QVX_DeleDetailController.h"
#include "support/journey/Items.h"
#include "support/journey/Look.h"

#include <QElapsedTimer>

namespace fenniq::test {
namespace {

class Discover : public PromotionJourney {
protected:
    /// What the window shows of the banner, once it has stayed the same for a while.
    QImage bannerPixels()
    {
        QImage shown;
        QElapsedTimer unchanged;
        EXPECT_TRUE(waitUntil([&] {
            app.settle();
            const QQuickItem *banner = app.item("banner");
            const qreal scale = app.window().devicePixelRatio();
            // Item geometry is in logical points but the grab is in device pixels. At a ratio of
            // 2, a banner at (0, 64) sized 390 by 260 is cut out at (0, 128), sized 780 by 520.
            const QRectF area(banner->mapToScene({0, 0}) * scale, banner->size() * scale);
            // The first pass always gets in here, because the timer isn't valid yet, so it is
            // running before its expiry is asked for. Each later difference starts the half second
            // anew.
            if (const QImage now = app.grab().copy(area.toRect()); now != shown || !unchanged.isValid()) {
                shown = now;
                unchanged.start();
            }
            return unchanged.hasExpired(500);
        }));
        return shown;
    }
};

TEST_F(Discover, ShowsTheEarningsAndRatesAndLeadsToEachEntry)
{
    openFromAccountTab("日赚万元");
    ASSERT_SOON(app.shows("1288元") && app.shows("8600元") && app.shows("23人"));
    app.screenshot("discover");

    const std::pair<const char *, const char *> entries[] = {{"立即提现", "WithdrawalPage"},
                                                             {"总业绩", "AgentPage"},
                                                             {"邀请人数", "InviteRecordsDialog"},
                                                             {"分享福利", "SharePage"},
                                                             {"代理数据", "AgentPage"}};
    // Each view must be left again, since the next entry is tapped on the page beneath it.
    for (const auto &[entry, view] : entries) {
        app.tap(entry);
        expectAndLeave(view);
    }
    // Five trips away and back have not asked for the figures again.
    EXPECT_EQ(service.count(kHome), 1);

    // A cell that is scrolled out of the table still counts as shown, so its place has to tell.
    const auto isInTable = [&](const QString &cell) {
        const QQuickItem *table = app.item("rateTable");
        return table->contains(table->mapFromScene(sceneCentre(app.item(cell))));
    };
    EXPECT_FALSE(isInTable("37%"));
    // The comma drags first and then tests the place, each time the condition is evaluated. The
    // outer parentheses keep the macro from taking the comma as a separator between its arguments.
    ASSERT_SOON((app.drag("rateTable", {-170, 0}), isInTable("37%")));
    // Dragging the table sideways must not carry this cell out of it.
    EXPECT_TRUE(isInTable("钻石"));
    app.screenshot("discover-rates");
}

TEST_F(Discover, ReloadsOnAPullAndForANewAccountButKeepsItsFiguresWhenRefused)
{
    // Only the balance is sent, so the other figures have to fall back to 0元 and 0人.
    answerOnce(kHome, R"({"balance": 7})");
    app.navigator().push(route::Discover{});
    ASSERT_SOON(app.shows("7元") && app.shows("0元") && app.shows("0人"));
    app.screenshot("discover-bare");

    // The refusal is used up by the pull below, which leaves the login's request to get the
    // service's usual answer.
    service.faults().once(kHome, Fault::refuse(500, ""));
    app.drag("总业绩", {0, 300});
    ASSERT_SOON(app.toasted("请求失败", ToastKind::Error));
    EXPECT_TRUE(app.shows("7元"));

    app.tap("banner");
    ASSERT_SOON(app.shows("邀请记录")) << "the built-in banner leads to the share page";
    emit app.services().session.kUserLoginSuccessfully();
    // The three requests are the opening, the refused pull and the login. The last is made while
    // the share page still covers this one, so the count is awaited before going back.
    ASSERT_SOON(service.count(kHome) == 3);
    app.tap("back");
    ASSERT_SOON(app.shows("1288元"));
}

TEST_F(Discover, TheBannerShowsNoPictureBeforeTheFirstAnswerAndKeepsItsPicturesWithoutItems)
{
    const QJsonObject first{
        {"ads1", QJsonArray{QJsonObject{{"cover", service.world()->urls.cover(0)}, {"scheme", "buyvip://"}}}},
        {"balance", 6}};
    // A held answer lets the request arrive and be counted, but the page gets no data until
    // release().
    Fault held = Fault::data(first);
    held.held = true;
    service.faults().once(kHome, held);
    app.navigator().push(route::Discover{});
    ASSERT_SOON(service.count(kHome) == 1);
    const QRectF banner(0, 64, 390, 260); // Below the bar, across the window.
    // The fill is checked from y 66 to 284, leaving out the banner's top 2 and bottom 40 points.
    EXPECT_TRUE(look::holds(app, {look::frameOf("banner", banner),
                                  look::fills("before the first answer, the banner's light grey alone",
                                              banner.adjusted(0, 2, 0, -40), QColor("#AAAAAA"))}));
    const QImage empty = bannerPixels();
    service.faults().release();
    ASSERT_SOON(app.shows("6元"));
    QImage picture;
    ASSERT_SOON((picture = bannerPixels()) != empty) << "the service's picture shows";

    // One answer lacks the banner's list and the other sends it empty. The balances 7 and 8 differ
    // from the 6 on show, so the new text proves that each answer was taken before the pictures
    // are compared.
    for (const char *answer : {R"({"balance": 7})", R"({"ads1": [], "balance": 8})"}) {
        answerOnce(kHome, answer);
        app.drag("总业绩", {0, 300});
        ASSERT_SOON(app.shows(QString::number(parseJson(answer)["balance"].toInt()) + "元"));
        EXPECT_TRUE(bannerPixels() == picture) << "the banner changed on " << answer;
    }
    app.screenshot("discover-banner-kept");
    // The picture stays, but a tap follows the last list, which has nothing there.
    app.tap("banner");
    app.settle();
    EXPECT_EQ(app.navigator().top()->view().fileName(), "DiscoverPage.qml");
}

TEST_F(Discover, AFirstListWithoutItemsTakesTheInvitationWhoseTapWouldLeadNowhere)
{
    const struct {
        const char *answer;
        std::function<void()> open;
        QString shownOnAnswer;
        QString view;
    } pages[] = {
        {R"({"ads2": [], "task": [{"title": "A", "is_ok": 1}]})",
         [&] { app.navigator().push(route::TaskCentre{}); }, "task:A", "TaskCentrePage.qml"},
    };
    for (const auto &[answer, open, shownOnAnswer, view] : pages) {
        SCOPED_TRACE(view.toStdString());
        Fault first = Fault::data(parseJson(answer));
        first.held = true;
        service.faults().once(kHome, first);
        open();
        ASSERT_SOON(service.count(kHome) == 1);
        // Taken while the answer is held, so this is what the banner shows with no data at all.
        const QImage invitation = bannerPixels();
        service.faults().release();
        ASSERT_SOON(app.shows(shownOnAnswer));
        EXPECT_TRUE(bannerPixels() != invitation) << "the invitation stays after an empty list";
        app.screenshot("banner-without-items-" + view.section(".", 0, 0));
        app.tap("banner");
        app.settle();
        EXPECT_EQ(app.navigator().top()->view().fileName(), view);
        app.navigator().back();
        app.settle();
        // The wait for a count of 1 holds for a further row only if the requests start from
        // nothing.
        service.forgetRequests();
    }
}

using DrawnDiscoverLook = Discover;

TEST_F(DrawnDiscoverLook, TheRateTableLiesOnTheCardsGradientInItsYellowFrame)
{
    app.navigator().push(route::Discover{});
    ASSERT_SOON(app.shows("1288元"));
    // The table is brought 150 points down the window at once: how far a drag's flick carries depends on
    // the machine's pace, and the points below are read where the table stands.
    QQuickItem *scroller = app.item("discoverScroller");
    const qreal tableTop = look::frameInWindow(app.item("rateTable")).top();
    // A table found at 500 needs the content moved on by 350 to stand at 150.
    scroller->setProperty("contentY", scroller->property("contentY").toReal() + tableTop - 150);
    app.settle();
    const QRectF table = look::frameInWindow(app.item("rateTable"));
    // The checks below read fixed points around the table, so they mean nothing unless it stands
    // exactly here.
    ASSERT_EQ(table.top(), 150);
    EXPECT_EQ(table.x(), 10);
    EXPECT_EQ(table.size(), QSizeF(360, 245));
    const QPointF at = table.topLeft();
    // The card's ground at a height: its gradient from rgb(96, 30, 154) at its top to rgb(254, 167, 3) 1024
    // points down.
    const qreal card = look::frameInWindow(app.item("rateCard")).top();
    const auto ground = [card](qreal y) {
        // Halfway down, at 512 points, the share is 0.5 and the ground is rgb(175, 99, 79).
        const qreal share = (y - card) / 1024;
        return QColor(int(std::lround(96 + (254 - 96) * share)), int(std::lround(30 + (167 - 30) * share)),
                      int(std::lround(154 + (3 - 154) * share)));
    };
    // Points count from the table's corner at (10, 150): (-8, 100) is (2, 250) in the window, left
    // of the table. (1, 244) is in the bottom left corner of the 360 by 245 box, where the card's
    // ground shows only if the corner is rounded off.
    EXPECT_TRUE(look::holds(
        app,
        {look::colourAt("the view lies on its gradient", at + QPointF(-8, 100), ground(at.y() + 100)),
         look::colourAt("its box has a yellow frame of 3", at + QPointF(-4, 100), QColor("#FFFF00")),
         look::colourAt("the heading band is rgb(237, 129, 64)", at + QPointF(3, 22), QColor(237, 129, 64)),
         look::colourAt("the rows lie on rgb(255, 236, 202)", at + QPointF(3, 65), QColor(255, 236, 202)),
         look::colourAt("the table is round at its foot", at + QPointF(1, 244), ground(at.y() + 244)),
         look::text("5%", QColor(234, 108, 1), 14, true), look::text("0~1000", QColor(250, 217, 198), 16)}));
}

TEST_F(Discover, TheAgentPageShowsNoRateUntilTheServiceSendsOne)
{
    // Holding the answer keeps the page in its loading state, where four amounts read 0.00 and no
    // percentage may appear.
    service.faults().once(kAgent, Fault::hold());
    app.navigator().push<QVX_DeleDetailController>();
    ASSERT_SOON(app.shows("正在加载数据") && app.count("0.00") == 4 && service.count(kAgent) == 1);
    EXPECT_FALSE(app.showsTextContaining("%"));

    service.faults().release();
    ASSERT_SOON(app.shows("15%") && app.shows("8600元") && app.shows("450.00") && app.shows("¥5200"));
    app.screenshot("agent");
    scrollTo("ranking", "¥1880");
    EXPECT_EQ(app.count("medal"), 3);
    app.tap("如何赚钱");
    expectAndLeave("DiscoverPage");
}

TEST_F(Discover, TheAgentRecordIsReadKeyByKey)
{
    // The contributions may come as an object or as a string holding one. At level 5, key 1 gives
    // "12.5", the absent key 2 an empty text, and key 3 nothing. Levels 6 and 0 both end as 1, but
    // 6 also turns the contributions into four "0.00", while 0 keeps the "9.00".
    const struct {
        const char *record;
        int level;
        int rows;
        QStringList contributions;
        // Rows that name no total expect this one, among them the record whose total is the text
        // "300" and not a number.
        const char *total = "0元";
    } cases[] = {
        {R"({"rebate_level": 5, "user_devote_rerf": "{\"1\": 12.5, \"3\": \"4\"}"})", 5, 0, {"12.5", ""}},
        {R"({"rebate_level": 6, "user_devote_rerf": {"1": "9.00", "2": 3}})", 1, 0, QStringList(4, "0.00")},
        {R"({"rebate_level": 0, "user_devote_rerf": {"1": "9.00"}, "earnings_list": 3})", 1, 0, {"9.00"}},
        // Whole JSON numbers only; and every entry of the ranking is a row, whatever it holds.
        {R"({"rebate_level": "5", "total_perf": "300", "earnings_list": [7, {"agent_name": 3}]})", 1, 2,
         QStringList(4, "0.00")},
        {R"({"rebate_level": 4.0, "total_perf": 12})", 4, 0, QStringList(4, "0.00"), "12元"},
    };
    for (const auto &[record, level, rows, contributions, total] : cases) {
        answerOnce(kAgent, record);
        // Nothing goes back between records, so the pages pile up and each is read through its own
        // pointer.
        const auto *page = app.navigator().push<QVX_DeleDetailController>();
        ASSERT_SOON(!page->property("loading").toBool());
        EXPECT_EQ(page->property("level"), level) << record;
        EXPECT_EQ(page->property("contributions").toStringList(), contributions) << record;
        EXPECT_EQ(page->property("total"), total) << record;
        EXPECT_EQ(page->property("ranking").value<ListModelBase *>()->rowCount(), rows) << record;
    }
    app.screenshot("agent-bare");
}

TEST_F(Discover, DamagedAnswersLeaveEveryPageOrderly)
{
    using enum demo::Garble;
    Navigator &navigator = app.navigator();
    const std::function<void()> pages[] = {
        [&] { navigator.push(route::Discover{}); }, [&] { navigator.push(route::TaskCentre{}); },
        [&] { navigator.push(route::Activities{}); }, [&] { navigator.push<QVX_DeleDetailController>(); }};
    for (const demo::Garble garble : {WrongTypes, WrongShape, Huge}) {
        service.faults().always("/app/api/publish/*", Fault::garble(garble));
        service.faults().always(kInvites, Fault::garble(garble));
        for (const auto &open : pages) {
            // Clearing the log lets the count below show that this page alone made exactly one
            // publish request.
            service.forgetRequests();
            open();
            ASSERT_SOON(service.count("/app/api/publish/*") == 1 && !app.showsHud());
            app.settle();
            app.tap("back");
            // Waits for the share bar's text to go before the next page is opened.
            ASSERT_SOON(!app.shows("复制链接分享"));
        }
    }
}

} // namespace
} // namespace fenniq::test
