/*
 * Follows collected tags through the tag list, the page with more tags, the account page's shelves
 * and the tag detail page. Taps change the collection, and the tests compare the demo service's
 * list of ids with the titles and buttons on screen. Held or made-up answers cover what ordinary
 * data does not: overlapping removals, odd field types and a tag that does not exist.
 */
#include "AccountJourney.h"

#include "features/account/tags/QVX_KWDetailController.h"
#include "features/account/tags/QVX_MyKWController.h"

namespace fenniq::test {
namespace {

constexpr auto kFocus = "/app/api/tag/focus";
constexpr auto kTagVideos = "/app/api/tag/video/pages";

class Tags : public AccountJourney {
protected:
    // The ids in the service's order, which matters where a replacement must keep its place.
    QList<qint64> collected() { return service.world()->me().tags; }
};

TEST_F(Tags, ASeventhTagTakesThePlaceOfACollectedOne)
{
    service.world()->me().tags = {1, 2, 3, 4, 5};
    openAccount();
    app.tap("口味管理");
    app.tap("更多");
    app.tap("collect森林");
    // The sixth tag has to be stored before the next tap, or the seventh would not meet a full
    // list.
    ASSERT_SOON(app.textOf("collect森林") == "已收藏");
    app.screenshot("tags-more");

    app.tap("collect灯会");
    app.tap("去替换");
    ASSERT_SOON(app.top<QVX_MyKWController>() && app.shows("森林") && app.shows("替换"));
    app.screenshot("tags-replace");
    // The new tag went to the front, so the list is 6, 1, 2, 3, 4, 5. Index 2 is tag 2, and 7
    // takes exactly that place.
    app.tap("替换", 2);
    ASSERT_SOON(app.shows("灯会") && app.shows("删除") && !app.shows("星空"));
    EXPECT_EQ(collected(), (QList<qint64>{6, 1, 7, 3, 4, 5}));
}

TEST_F(Tags, LeavingThePageEndsAReplacement)
{
    service.world()->me().tags = {1, 2, 3, 4, 5, 6};
    openAccount();
    app.tap("口味管理");
    app.tap("更多");
    app.tap("collect灯会");
    app.tap("去替换");
    ASSERT_SOON(app.top<QVX_MyKWController>());
    // Opening a tag leaves the list while a replacement is pending; on return its buttons must
    // delete again.
    app.tap("星空");
    app.tap("back");
    ASSERT_SOON(app.shows("删除") && !app.shows("替换"));
}

TEST_F(Tags, RemovalsGoByIdWithOneRequestEach)
{
    service.world()->me().tags = {1, 2, 3};
    openAccount();
    app.tap("口味管理");
    // The first removal stays unanswered until release(), so the next two taps fall while it is
    // pending.
    service.faults().once(kFocus, demo::Fault::hold());
    app.tap("删除", 1);
    ASSERT_SOON(service.count(kFocus) == 1);
    app.tap("删除", 1);
    // Row 0 goes while the removal of row 1 is held. The rows are then tags 2 and 3, so finishing
    // the held removal by its old index 1 would take tag 3 instead of 2.
    app.tap("删除", 0);
    ASSERT_SOON(!app.shows("山野"));
    service.faults().release();
    ASSERT_SOON(!app.shows("星空"));
    EXPECT_TRUE(app.shows("大海"));
    EXPECT_EQ(collected(), QList<qint64>{3});

    app.tap("删除");
    ASSERT_SOON(collected().isEmpty() && !app.shows("大海"));
    EXPECT_FALSE(app.shows("点击更多发现您的口味")) << "until the list is next loaded";
    // Leaving for the other page and coming back loads the list again, and only then does the hint
    // for an empty list appear.
    app.tap("更多");
    app.tap("back");
    ASSERT_SOON(app.shows("点击更多发现您的口味"));
}

TEST_F(Tags, AShelfLeadsToItsTagAndToThePager)
{
    service.world()->me().tags = {10, 2, 9};
    openAccount();
    app.tap("我的口味");
    ASSERT_SOON(app.shows("治愈"));
    app.dragFrom({195, 650}, {0, -480});
    app.screenshot("account-shelves");
    app.tap("videoTile");
    ASSERT_SOON(!app.shows("我的口味"));
    app.press(Qt::Key_Escape);

    app.tap("更多");
    ASSERT_SOON(app.shows("给心情放个小假") && app.shows("已收藏") && app.showsTextContaining("视频 "));
    app.screenshot("tag-detail");
    // Uncollecting on the detail page must also remove the shelf from the account page underneath.
    app.tap("已收藏");
    ASSERT_SOON(app.shows("收藏"));
    app.tap("back");
    ASSERT_SOON(app.shows("星空") && !app.shows("治愈"));
}

TEST_F(Tags, TheDetailPageReadsEitherIdAndTellsOfARefusal)
{
    app.start();
    // The videos come as a bare array here, not inside an object. A count of 10000 is shown in
    // full, while 12345 becomes 12345 / 10000 with six decimals, 1.234500W.
    service.faults().once(
        "/app/api/tag/video/pages",
        demo::Fault::data(QJsonArray{QJsonObject{{"like", 10000}}, QJsonObject{{"like", 12345}}}));
    app.navigator().push(route::TagDetail{.kwDic = {{"id", 2}}});
    EXPECT_FALSE(app.shows("这是内容，随便写就可以，符合标签类型"))
        << "The text before the detail takes no room.";
    ASSERT_SOON(app.shows("极光、银河与流星") && app.shows("10000") && app.shows("1.234500W"));

    // Both ids are given and tagID wins: tag 2 exists, so the refusal can only concern 99.
    app.navigator().push(route::TagDetail{.tagID = "99", .kwDic = {{"id", 2}, {"title", "旧名"}}});
    ASSERT_SOON(app.toasted("口味不存在", ToastKind::Error) && app.shows("口味视频准备中～"));
    EXPECT_FALSE(app.shows("旧名")) << "Only the detail names the tag.";
}

TEST_F(Tags, OnlyTrueFalseOneOrZeroMarksATagCollected)
{
    service.world()->me().tags = {1};
    openAccount();
    app.tap("口味管理");
    // The number 1 and true count as collected; the text "1" and the number 2 do not. Tag 1 is
    // collected at the service, yet its button follows the answer.
    const QJsonArray tags{QJsonObject{{"id", 1}, {"title", "甲"}, {"is_followed", "1"}},
                          QJsonObject{{"id", 2}, {"title", "乙"}, {"is_followed", 2}},
                          QJsonObject{{"id", 3}, {"title", "丙"}, {"is_followed", 1}},
                          QJsonObject{{"id", 4}, {"title", "丁"}, {"is_followed", true}}};
    service.faults().once("/app/api/tag/pages", demo::Fault::data(QJsonObject{{"data", tags}}));
    app.tap("更多");
    ASSERT_SOON(app.shows("丁"));
    for (const auto &[title, button] :
         {std::pair{"甲", "收藏"}, {"乙", "收藏"}, {"丙", "已收藏"}, {"丁", "已收藏"}})
        EXPECT_EQ(app.textOf(QString("collect") + title), button) << title;
}

TEST_F(Tags, TheVideoCountIsAWholeNumberFromAnyAcceptedPage)
{
    app.start();
    // A null list still counts as a page, so its total of 0 is shown. A total given as text or
    // with a fraction leaves the count empty.
    const struct {
        QJsonValue total;
        QJsonValue videos;
        QString text;
    } cases[] = {
        {7, QJsonArray(), "视频 7"},
        {0, QJsonValue::Null, "视频 0"},
        {"12", QJsonArray(), ""},
        {2.5, QJsonArray(), ""},
    };
    for (const auto &[total, videos, text] : cases) {
        service.faults().once(kTagVideos, demo::Fault::data(QJsonObject{{"total", total}, {"data", videos}}));
        // Taken before the push, so the wait below needs this case's own request, and then the end
        // of its loading, before the text is read.
        const qsizetype asked = service.count(kTagVideos);
        app.navigator().push(route::TagDetail{.tagID = "2"});
        auto *page = app.top<QVX_KWDetailController>();
        ASSERT_TRUE(page);
        ASSERT_SOON(service.count(kTagVideos) > asked && !page->videos()->isLoading());
        EXPECT_EQ(page->countText(), text) << total.toVariant().toString().toStdString();
        app.tap("back");
    }
}

} // namespace
} // namespace fenniq::test
