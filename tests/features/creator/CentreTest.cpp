/*
 * Drives the creator centre and the works page as a user would, by tapping texts and item names in
 * a running app that talks to a demo service. The layout tests compare rectangles, colours and
 * texts of the drawn window; the others follow navigation, the requests that go out and the
 * handling of odd answers. Both aliases stand for one fixture, whose set-up has already started
 * the app. A fault is queued before the tap that sends its request, and a check of loaded content
 * waits first, because answers arrive after the tap.
 */
#include "Creating.h"

#include "features/creator/centre/QVX_AuthorCenterController.h"
#include "features/creator/works/QVX_MyWorkController.h"
#include "support/journey/Items.h"
#include "support/journey/Look.h"
#include "ui/web/WebKitController.h"

namespace fenniq::test {
namespace {

using demo::Fault;

// The works lists share this address and differ in its status_type parameter, so a plain count
// takes them together.
constexpr auto kWorks = "/app/api/creator/video/pages";

using Centre = Creating;

using DrawnWorksLook = Creating;

TEST_F(DrawnWorksLook, TheStripAndTheUploadButtonAreAsTheirLayoutGivesThem)
{
    app.navigator().push(route::MyWorks{});
    ASSERT_SOON(app.shows("没有正在上传的视频"));
    // Measured from 60 above the window's end: the button begins 10 lower and is 40 high, which
    // leaves 10 beneath it. Corners of 20 make its ends half circles.
    const qreal foot = app.window().height() - 60;
    // The line's colour follows from white at 10 % over the strip: 51 + 0.1 × 204 gives 71, 55 +
    // 20 gives 75, and 93 + 16.2 gives 109. Both strip colours are read 2 from the left edge,
    // clear of the titles.
    EXPECT_TRUE(look::holds(
        app,
        {look::colourAt("the title strip is rgb(51, 55, 93)", QPointF(2, 64 + 20), QColor(51, 55, 93)),
         // The chosen title in bold 16 white, the others in 15 at half white.
         look::text("待上传", Qt::white, 16, true),
         look::text("下架", look::over(Qt::white, 0.5, QColor(51, 55, 93)), 15),
         look::colourAt("its line is white at 10 % across it", QPointF(2, 64 + 45.5), QColor(71, 75, 109)),
         look::frameOf("worksUpload", QRectF(35, foot + 10, 320, 40)), look::corners("worksUpload", 20),
         // Below its title, clear of the round ends.
         look::gradient("上传 sweeps from rgb(81, 95, 236) to rgb(254, 44, 85)",
                        QRectF(39, foot + 10 + 30, 312, 3), QColor(81, 95, 236), QColor(254, 44, 85))}));
}

TEST_F(DrawnWorksLook, TheGuidesLabelSweepsFromBlueToRedAndItsButtonHasAWhiteLine)
{
    app.tap("creatorButton");
    ASSERT_SOON(app.shows("点击这里上传视频"));
    // The label is found by its text, so its 180 by 50 frame is rebuilt around the text's centre:
    // 90 to each side, 25 up and down.
    const QPointF middle = look::frameInWindow(app.item("点击这里上传视频")).center();
    const QRectF label(middle - QPointF(90, 25), QSizeF(180, 50));
    const QRectF button = look::frameInWindow(app.item("guideDismiss"));
    app.screenshot("upload-guide");
    EXPECT_TRUE(
        look::holds(app, {// Above its text.
                          look::gradient("the label sweeps from rgb(81, 95, 236) to rgb(254, 44, 85)",
                                         QRectF(label.left(), label.top() + 8, label.width(), 3),
                                         QColor(81, 95, 236), QColor(254, 44, 85)),
                          look::colourAt("我知道了 has a white line",
                                         QPointF(button.center().x(), button.top() + 0.5), Qt::white),
                          look::colourAt("along its foot too",
                                         QPointF(button.center().x(), button.bottom() - 0.5), Qt::white)}));
}

TEST_F(DrawnWorksLook, TheCentresCountsStand117By47SideBySideWithPlainWhiteTitles)
{
    // Replaces one answer of the centre, and so must be queued before the tap that opens it. Three
    // different lengths of number show that the widths don't depend on the digits.
    service.faults().once(
        "/app/api/creator/center",
        Fault::data(QJsonObject{{"count_up", 12}, {"count_checking", 345}, {"count_down", 7}}));
    app.tap("creatorButton");
    app.tap("我知道了");
    ASSERT_SOON(app.shows("审核中345"));
    // The first count's own corner is the origin, so the test fixes the sizes and the steps of 117
    // and 234, but not where the row stands on the page.
    const QPointF first = look::frameInWindow(app.item("上架中12")).topLeft();
    EXPECT_TRUE(
        look::holds(app, {
                             look::frameOf("上架中12", QRectF(first, QSizeF(117, 47))),
                             look::frameOf("审核中345", QRectF(first + QPointF(117, 0), QSizeF(117, 47))),
                             look::frameOf("已下架7", QRectF(first + QPointF(234, 0), QSizeF(117, 47))),
                             look::text("审核中", Qt::white, 12),
                             look::text("345", Qt::white, 16),
                         }));
}

TEST_F(DrawnWorksLook, TheCentresUploadButtonStands80InFromTheRightAndItsTablesRunAcrossTheWindow)
{
    app.tap("creatorButton");
    app.tap("我知道了");
    ASSERT_SOON(app.shows("审核中2"));
    // The counts and the table's names are awaited separately, as either may still be missing when
    // the other is there.
    ASSERT_SOON(app.shows("慢慢先生"));
    app.screenshot("centre");
    const qreal width = app.window().width();
    // The week's table runs across the window, 230 high, 30 below the top of its part; its rows are 44 high.
    const QRectF table = look::frameInWindow(app.item("rankTable"));
    // At a width of 390 the button spans 310 to 380, and the row is 358 wide with 16 free on each
    // side. The table's top is taken from the table itself, so only its left edge, width and
    // height are tested.
    EXPECT_TRUE(look::holds(app, {look::placeOf("settingBtn", QRectF(width - 80, 20 + 8, 70, 30)),
                                  look::placeOf("rankTable", QRectF(0, table.top(), width, 230)),
                                  look::placeOf("rankRow", QRectF(16, table.top(), width - 32, 44)),
                                  look::text("1893", QColor(255, 181, 40), 12)}));
}

TEST_F(DrawnWorksLook, AStatusIsRingedInBlueAndAnEmptyListShowsItsSmallPicture)
{
    app.tap("creatorButton");
    app.tap("我知道了");
    app.tap("审核中2");
    ASSERT_SOON(app.shows("审核中") && app.shows("未通过"));
    app.screenshot("works-in-review");
    const QColor ring(92, 106, 238);
    std::vector<look::Clause> rows;
    for (const QString &status : {QStringLiteral("审核中"), QStringLiteral("未通过")}) {
        // The name finds the text; the ring belongs to the item around it. Reading 0.5 inside an
        // edge hits the middle of a line one point wide.
        QQuickItem *pill = app.item(status)->parentItem();
        const QRectF frame = look::frameInWindow(pill);
        // The middle of its top and bottom edges, where the ring runs straight.
        rows.push_back(look::colourAt(status.toStdString() + " is ringed",
                                      QPointF(frame.center().x(), frame.top() + 0.5), ring));
        rows.push_back(look::colourAt(status.toStdString() + " is ringed below",
                                      QPointF(frame.center().x(), frame.bottom() - 0.5), ring));
    }
    EXPECT_TRUE(look::holds(app, rows));

    app.tap("上架");
    ASSERT_SOON(app.shows("暂无视频"));
    app.screenshot("works-empty");
    // The view is 220 by 300 at 60 below the strip, its text in the middle of (35, 100, 150, 44).
    const QPointF view(app.window().width() / 2.0 - 110, 20 + 44 + 48 + 60);
    // The text is centred at 100 + 22 = 122 of the view, so a line of 14 keeps clear of both bands
    // that must be blank, 80 to 109 above it and 135 to 165 below.
    EXPECT_TRUE(look::holds(
        app, {look::placeOf("errorPicture", QRectF(view + QPointF(70, 0), QSizeF(80, 80))),
              look::text("暂无视频", look::whiteOverBackground(0.6), 14),
              look::blank("nothing between the picture and the text",
                          QRectF(view + QPointF(35, 80), QSizeF(150, 29))),
              look::blank("nothing under the text", QRectF(view + QPointF(35, 135), QSizeF(150, 30)))}));
}

TEST_F(Centre, GuidesOnceAndLeadsToWorksAndTips)
{
    app.tap("creatorButton");
    ASSERT_SOON(app.shows("审核中2") && app.shows("成为创作者"));
    app.screenshot("centre-guide");
    // The guide's button shines through the dimming just where the page has its own.
    app.settle();
    // Searched from the window's root, because the page's own button lies under the guide. A
    // missing one gives null, which the next line catches before the frame is read.
    const QQuickItem *own = itemsNamed(app.window().contentItem(), "settingBtn").value(0);
    ASSERT_TRUE(own);
    EXPECT_EQ(look::frameInWindow(app.item("guidedUpload")), look::frameInWindow(own));
    app.tap("我知道了");
    app.tap("back");

    // Changed while the centre is closed, so the new level can only show if the page asks again on
    // opening. This time no guide is dismissed before the page is used.
    service.world()->me().creatorLevel = 3;
    app.tap("creatorButton");
    ASSERT_SOON(app.shows("等级：LV3"));
    EXPECT_TRUE(app.top<QVX_AuthorCenterController>());
    app.screenshot("centre");
    app.tap("creatorLevel");
    ASSERT_SOON(service.count("/app/api/creator/level/center") == 1);
    app.tap("back");

    app.tap("审核中2");
    ASSERT_SOON(app.shows("审核2") && app.shows("未通过"));
    // One request in total means that the list in review was loaded and the others were not.
    EXPECT_EQ(service.count(kWorks), 1) << "the other lists wait until they are shown";
    app.screenshot("works-review");
    app.tap("查看原因");
    ASSERT_SOON(app.showsTextContaining("画面抖动"));
    app.tap("close");
    // A title carries its count only once its list is loaded: plain here, and with a 0 after the
    // answer.
    app.tap("上架");
    ASSERT_SOON(app.shows("上架0") && app.shows("暂无视频"));
    app.tap("back");

    app.tap("剪辑工具");
    // This tip goes to the outside browser, while the next one opens in a page of the app.
    // Comparing the whole list also proves that nothing else was browsed before.
    EXPECT_EQ(app.browsed, QStringList{service.url(demo::Host::Pages, "/creator/gongju.html")});
    app.tap("如何利用视频盈利");
    ASSERT_SOON(app.top<WebKitController>() && service.count("/creator/zhuanqian.html") == 1);
}

TEST_F(Centre, WithoutAHostOfTheirOwnTheTipsShowNothing)
{
    // The app already runs from the set-up, so the host is emptied and the app started again for
    // it to come up without one.
    app.settings.creatorPagesHost.clear();
    app.start();
    app.tap("creatorButton");
    app.tap("我知道了");
    app.tap("剪辑工具");
    EXPECT_TRUE(app.browsed.isEmpty());
    app.tap("如何利用视频盈利");
    ASSERT_SOON(app.top<WebKitController>());
    EXPECT_EQ(app.top<WebKitController>()->property("openUrl").toUrl(), QUrl());
    // Settling first gives a stray request time to arrive; a zero counted at once would prove
    // nothing.
    app.settle();
    EXPECT_EQ(service.count("/creator/*"), 0);
}

TEST_F(Centre, AWorksListLoadsOnATapOfItsTitleAndNotOnASwipe)
{
    // Counts the requests for one status only, since the total can't tell which list was asked
    // for.
    const auto asked = [this](const QString &status) {
        return std::ranges::count_if(service.requests(kWorks), [&](const demo::Received &request) {
            return request.parameters["status_type"] == status;
        });
    };
    app.tap("creatorButton");
    app.tap("我知道了");
    app.tap("审核中2");
    ASSERT_SOON(app.shows("审核2") && app.shows("未通过"));
    // The wait on the index proves that the swipe did change the list. Without it the zeros below
    // would also hold for a drag that moved nothing.
    app.drag("pages", {260, 0});
    ASSERT_SOON(app.top<QVX_MyWorkController>()->currentIndex() == 1);
    app.settle();
    EXPECT_EQ(asked("up"), 0) << "a swipe shows a list without loading it";
    EXPECT_EQ(asked("down"), 0);

    app.tap("上架");
    ASSERT_SOON(app.shows("上架0"));
    EXPECT_EQ(asked("up"), 1);
    // The list came back empty, so a second tap on its title asks again and the count goes from 1
    // to 2. The list in review holds two works and stays at 1.
    app.tap("上架0");
    ASSERT_SOON(asked("up") == 2);
    app.tap("审核2");
    app.settle();
    EXPECT_EQ(asked("check"), 1) << "a list that holds works is not loaded again";
}

TEST_F(Centre, EachCountIsOneTitleOnOneLine)
{
    // The answer leaves out count_up, which has to read as 0, and gives the middle title six
    // digits to fit.
    service.faults().once("/app/api/creator/center",
                          Fault::data(QJsonObject{{"count_checking", 123456}, {"count_down", 7}}));
    app.tap("creatorButton");
    app.tap("我知道了");
    for (const QString title : {"上架中0", "审核中123456", "已下架7"}) {
        SCOPED_TRACE(title.toStdString());
        QList<const QQuickItem *> parts;
        // Gathers the texts drawn inside one title. Exactly two are expected, the label first and
        // then the number, and the checks below rely on that order.
        for (const QQuickItem *item : visibleItems(app.item(title))) {
            if (!shownText(item).isEmpty())
                parts.append(item);
        }
        ASSERT_EQ(parts.size(), 2);
        const QRectF label = parts[0]->mapRectToScene(parts[0]->boundingRect());
        const QRectF count = parts[1]->mapRectToScene(parts[1]->boundingRect());
        EXPECT_EQ(shownText(parts[0]) + shownText(parts[1]), title);
        EXPECT_NEAR(label.right(), count.left(), 0.5) << "the count follows the label at once";
        // The two texts differ in font size, so their tops don't line up; the top plus the
        // baseline offset gives the height that both must share.
        EXPECT_NEAR(label.top() + parts[0]->baselineOffset(), count.top() + parts[1]->baselineOffset(), 0.5)
            << "on one line";
        EXPECT_LT(parts[0]->property("font").value<QFont>().pixelSize(),
                  parts[1]->property("font").value<QFont>().pixelSize());
        EXPECT_FALSE(parts[1]->property("truncated").toBool());
    }
    app.screenshot("centre-counts");
}

TEST_F(Centre, OddAnswersLeaveItUsable)
{
    service.faults().once("/app/api/creator/center", Fault::refuse(400, "暂未开放"));
    app.tap("creatorButton");
    ASSERT_SOON(app.toasted("暂未开放", ToastKind::Error) && !app.showsHud());

    // An id that is no number, a title of 500 characters and an income given as text. 25000 likes
    // show as 25000 / 10000 = 2.50W. The 7 beside it is no object at all, yet still takes a row,
    // with an income of 0.
    const QJsonObject odd{{"id", "x"}, {"title", QString(500, u'长')}, {"like", 25000}, {"income", "1.50"}};
    service.faults().once(kWorks, Fault::data(QJsonObject{{"data", QJsonArray{odd, 7}}}));
    app.navigator().push(route::MyWorks{});
    app.tap("上架");
    ASSERT_SOON(app.shows("2.50W") && app.shows("总收益：1.50元") && app.shows("总收益：0元"));
    // Kept to compare by identity: after the tap the very same page must still be on top.
    const auto *page = app.navigator().top();
    app.tap("2.50W");
    EXPECT_EQ(app.navigator().top(), page) << "a work without an id can't be played";
}

} // namespace
} // namespace fenniq::test
