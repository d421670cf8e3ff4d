/*
 * Checks the author page in two layers: the header's own counting and fallbacks on a plain value,
 * then whole journeys through the app against a demo service. A journey pushes the author route,
 * acts on the page, and waits for texts, request counts or the service's state to show the result.
 * Faults set on the service decide how an answer comes: dropped, refused, or held until it is
 * released. A fault has to be set before the action whose request should meet it.
 */
#include "features/feed/author/QVX_MCenterVideosController.h"
#include "features/feed/author/QVX_UserMCenterController.h"
#include "support/journey/Journey.h"
#include "support/journey/RouteSpy.h"

namespace fenniq::test {
namespace {

const QString kFollow = "/app/api/relation/do";
const QString kUserData = "/app/api/user/data";

TEST(AuthorHeader, CountsFansExactlyOnlyWhileTheyAreFew)
{
    // Below 10000 a follow moves the count: 9999 becomes 10000, and 5 becomes 4. From 10000 on it
    // stays put: 10000 is still written out after a follow, and 10001 reads 1.00万 after an
    // unfollow, though 10000 itself would be written in full. Zero does not go below zero.
    const struct {
        qint64 fans;
        bool following;
        const char *expected;
    } cases[] = {{9999, true, "10000"},
                 {10000, true, "10000"},
                 {10001, false, "1.00万"},
                 {5, false, "4"},
                 {0, false, "0"}};
    for (const auto &[fans, following, expected] : cases) {
        QVX_UserCenterHeader header{.fans = fans};
        header.applyFollow(following);
        EXPECT_EQ(header.fansText(), expected) << fans;
    }
}

TEST(AuthorHeader, KeepsWhatTheUserDataLacks)
{
    QVX_UserCenterHeader header{.nick = "桃枝"};
    // The nick comes as an array instead of a string, so the one already held stays. An empty
    // intro falls back to the code, and 12345 likes are cut to 1.23万.
    header.setUserInfo(
        QJsonObject{{"nick", QJsonArray()}, {"creator_level", 2}, {"intro", ""}, {"like", 12345}},
        {.code = "DEMO07"});
    EXPECT_EQ(header.nick, "桃枝");
    EXPECT_EQ(header.genderIcon, "");
    EXPECT_EQ(header.intro, "ID:DEMO07");
    EXPECT_EQ(header.likeText(), "1.23万");
}

class AuthorTest : public Journey {
protected:
    void SetUp() override { app.start(); }

    QVX_UserMCenterController &open(const std::optional<QString> &code)
    {
        // The callback writes into the fixture, so it can still be called after the page has
        // closed.
        app.navigator().push(
            route::Author{{.code = code}, [this](bool following) { reported << following; }});
        // The push must put the page on top at once, because the result is dereferenced without
        // waiting. The reference is good only while the page lives.
        return *app.top<QVX_UserMCenterController>();
    }

    QList<bool> reported;
};

TEST_F(AuthorTest, ShowsTheProfileAndScrollsThroughTheWorks)
{
    open("DEMO01");
    ASSERT_SOON(app.shows("山间小鹿") && app.shows("12.84万") && app.shows("LV5") && app.shows("作品 15"));
    app.screenshot("author");
    app.drag("authorScroller", {0, -380});
    // The first request brings 12 of the 15 works, so reaching the end takes a second one.
    ASSERT_SOON(app.shows("已经到底了") && service.count("/app/api/video/user/list") == 2);
    app.screenshot("author-scrolled");
}

TEST_F(AuthorTest, CutWorksShowTheEmptyView)
{
    // Only the list of works is cut; the profile has a request of its own and still appears.
    service.faults().once("/app/api/video/user/list", demo::Fault::drop());
    open("DEMO01");
    ASSERT_SOON(app.shows("山间小鹿") && app.shows("该主播暂无作品"));
    EXPECT_FALSE(app.shows("点击重试"));
    app.screenshot("author-cut");
}

TEST_F(AuthorTest, FollowsAndLeavesAndTellsTheOpener)
{
    service.world()->videos.clear();
    QVX_UserMCenterController &page = open("DEMO08");
    ASSERT_SOON(app.shows("91") && app.shows("ID:DEMO08") && app.shows("该主播暂无作品"));

    page.toggleFollow();
    // The second call comes while the first is under way and must be ignored. If both counted, the
    // follow would be undone and 91 would not become 92.
    page.toggleFollow();
    // Waiting for takesFollowTap matters: a tap made before the answer is in would be lost like
    // the second call above.
    ASSERT_SOON(app.shows("已关注") && app.shows("92") && page.takesFollowTap());
    app.screenshot("author-empty");
    EXPECT_EQ(service.world()->me().follows, QStringList{"DEMO08"});

    service.faults().once(kFollow, demo::Fault::refuse(500, "操作太频繁"));
    app.tap("已关注");
    ASSERT_SOON(app.toasted("操作太频繁", ToastKind::Error) && page.takesFollowTap());

    // An answer that arrives after the page has gone still reaches the opener.
    service.faults().once(kFollow, demo::Fault::hold());
    // The pointer turns null when the page is destroyed, which is how the test knows that it has
    // gone. From then on the page reference must not be used.
    const QPointer<QObject> closed = &page;
    app.tap("已关注");
    app.tap("back");
    ASSERT_SOON(!closed);
    service.faults().release();
    // One follow and one unfollow are reported; neither the ignored call nor the refused tap adds
    // an entry.
    ASSERT_SOON(reported == QList{true, false});
}

TEST_F(AuthorTest, LateUserDataDoesNotUndoAFollow)
{
    service.faults().once(kUserData, demo::Fault::hold());
    open("DEMO07");
    ASSERT_SOON(service.count(kUserData) == 1);
    app.tap("+关注");
    ASSERT_SOON(app.shows("已关注"));
    service.faults().release();
    // The nick proves that the held answer has been applied, so the follow is checked after it and
    // not before.
    ASSERT_SOON(app.shows("桃枝"));
    EXPECT_TRUE(app.shows("已关注"));
}

TEST_F(AuthorTest, WithoutACodeItShowsTheUserAndFollowsNobody)
{
    open(std::nullopt).toggleFollow();
    const QString ownNick = service.world()->me().nick;
    // Waiting for the nick gives a wrongly sent follow time to reach the service before the count
    // is read.
    ASSERT_SOON(app.shows(ownNick));
    EXPECT_EQ(service.count(kFollow), 0);
}

TEST_F(AuthorTest, TheGridKeepsALikeGivenInThePager)
{
    service.world()->video(1001)->likes = 41;
    open("DEMO01");
    app.tap("videoTile");
    app.tap("点赞");
    ASSERT_SOON(service.count("/app/api/video/like") == 1);
    app.tap("back");
    app.settle();
    EXPECT_TRUE(app.shows(" 42")) << "a blank before the count, as in the account's grids";
    app.tap("videoTile");
    // Opening the tile again shows that the grid's own video kept the like, not just the text on
    // its tile.
    ASSERT_SOON(app.shows("取消点赞"));
}

TEST_F(AuthorTest, HandsTheAuthorToTheChatAndTheWorksToThePager)
{
    Context context(app.services());
    // The spies take the place of the real pages and keep the route they were opened with. They
    // must be bound before anything opens these routes.
    RouteSpy<route::Chat>::bind(context);
    RouteSpy<route::VideoPager>::bind(context);
    // With the user data cut, the chat can get its code only from the route that opened the page.
    service.faults().always(kUserData, demo::Fault::drop());
    auto *page = context.navigator.push<QVX_UserMCenterController>(route::Author{{.code = "DEMO01"}});
    auto *works = static_cast<QVX_MCenterVideosController *>(page->pageAt(0));
    ASSERT_SOON(works->cateModels()->count() == 12);
    page->toggleFollow();
    ASSERT_SOON(page->header().following);

    page->liaotian();
    EXPECT_EQ(RouteSpy<route::Chat>::onTop(context)->route.tagetId, "DEMO01");

    works->play(5);
    const route::VideoPager &pager = RouteSpy<route::VideoPager>::onTop(context)->route;
    EXPECT_EQ(pager.currentIndex, 5);
    // The follow was made on the page, after the works had been loaded, so it must be carried over
    // to them.
    EXPECT_TRUE(pager.videos[5].user->is_focus);
    qsizetype received = 0;
    pager.loadData([&](const QList<HomeVideoModel> &videos) { received = videos.size(); });
    // The pager is handed the whole list, the 12 works already loaded and the 3 new ones, not just
    // the new page.
    ASSERT_SOON(received == 15);
}

} // namespace
} // namespace fenniq::test
