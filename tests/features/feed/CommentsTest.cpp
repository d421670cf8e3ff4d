/*
 * Follows the comments sheet from its list through writing a comment to the commenter's page, with
 * a demo service answering. Most tests open the sheet over video 1001 and then type, tap or drag
 * as a user would. The daily quota of three links the sheet to the user model: a comment that the
 * service takes uses one up, a failed attempt does not. Request counts show which actions reached
 * the service at all.
 */
#include "demo-service/endpoints/Feed.h"
#include "features/feed/author/QVX_UserMCenterController.h"
#include "features/feed/comments/QVX_CommentsMController.h"
#include "support/journey/Journey.h"
#include "support/journey/RouteSpy.h"

namespace fenniq::test {
namespace {

const QString kWrite = "/app/api/comment/write";

class CommentsTest : public Journey {
protected:
    // The app is started here and not in a SetUp, so a test can change the service's world before
    // calling this. The sheet must be on top as soon as popup returns, since it is dereferenced at
    // once.
    QVX_CommentsMController &openSheet(route::Comments::FollowChanged followChanged = {})
    {
        app.start();
        app.navigator().popup(route::Comments{{.id = 1001}, std::move(followChanged)});
        return *app.top<QVX_CommentsMController>();
    }

    void send(const QString &text)
    {
        app.type("messageField", text);
        app.tap("发送");
    }
};

TEST_F(CommentsTest, ListsCommentsPageByPageAndClosesOnItsTitle)
{
    QVX_CommentsMController &sheet = openSheet();
    ASSERT_SOON(app.shows("    评论（15条）") && app.shows("今日评论0/3"));
    app.screenshot("comments");
    app.drag("comments", {0, -320});
    // Both conditions are needed: all 15 comments are in, and the model knows that nothing
    // follows.
    ASSERT_SOON(sheet.models()->count() == 15 && sheet.models()->atEnd());

    app.tap("    评论（15条）");
    ASSERT_SOON(!app.top<QVX_CommentsMController>());
}

TEST_F(CommentsTest, PostsUpToTheQuotaAndThenOffersMembership)
{
    service.world()->video(1001)->comments.clear();
    openSheet();
    ASSERT_SOON(app.shows("暂无评论，留下自己的印记吧"));
    app.screenshot("comments-empty");

    for (int n = 1; n <= 3; ++n) {
        // The tags must appear as typed, so a comment is shown as plain text and not as markup.
        const QString text = QString("<b>第%1条</b>").arg(n);
        send(text);
        ASSERT_SOON(app.shows(QString("    评论（%1条）").arg(n)) && app.shows(text));
        EXPECT_TRUE(app.shows(QString("今日评论%1/3").arg(n)));
        EXPECT_EQ(app.textOf("messageField"), "");
    }
    // The fourth comment meets the used-up quota: the limit notice comes up, the text stays in the
    // field, and the count of writes remains at three.
    send("再来一条");
    ASSERT_SOON(app.shows("今日已发布3/3条 充值会员，解锁更多评论权限"));
    app.screenshot("comments-limit");
    app.tap("closeLimit");
    EXPECT_EQ(app.textOf("messageField"), "再来一条");
    EXPECT_EQ(service.count(kWrite), 3);

    Context context(app.services());
    RouteSpy<route::VipCentre>::bind(context);
    // This sheet lives only for the one statement, on a context of its own. The page it opens
    // belongs to the navigator and can still be looked up afterwards.
    QVX_CommentsMController(context, {}).goVIP();
    EXPECT_TRUE(RouteSpy<route::VipCentre>::onTop(context));
}

TEST_F(CommentsTest, KeepsTheTextAndTheQuotaUntilTheServiceTakesTheComment)
{
    QVX_CommentsMController &sheet = openSheet();
    // Blank text must not be sent. The first request checked at the end already carries the real
    // text, which proves it.
    sheet.postComment("  ");
    // The faults are used up in this order, one for each attempt: refused, cut, answered with
    // null, and held. The first three must leave text and quota alone.
    service.faults().once(kWrite, demo::Fault::refuse(500, "稍后再试"));
    service.faults().once(kWrite, demo::Fault::drop());
    service.faults().once(kWrite, demo::Fault::data(QJsonValue::Null));
    service.faults().once(kWrite, demo::Fault::hold());

    app.type("messageField", "真好看");
    // Enter is pressed again and again, yet only one attempt is under way at a time.
    ASSERT_SOON((app.press(Qt::Key_Return), service.count(kWrite) == 4));
    app.tap("发送");
    EXPECT_EQ(app.textOf("messageField"), "真好看");
    EXPECT_EQ(app.services().userModel.user().comment_surplus, 3);

    const QPointer<QObject> closed = &sheet;
    app.tap("close");
    ASSERT_SOON(!closed);
    service.faults().release();
    // The sheet has gone, yet the late success still takes one from the user's quota, from 3 to 2.
    ASSERT_SOON(app.services().userModel.user().comment_surplus == 2);
    EXPECT_EQ(service.count(kWrite), 4);
    EXPECT_EQ(service.requests(kWrite).first().parameters,
              QJsonObject({{"module", "video"}, {"svalue", "1001"}, {"content", "真好看"}}));
}

TEST_F(CommentsTest, AnAvatarLeadsToTheCommenterWhoseFollowIsReportedByCode)
{
    QStringList followed;
    // An unfollow would add an empty string and make the comparison below fail.
    openSheet([&](const QString &code, bool following) { followed << (following ? code : QString()); });
    app.tap("commenter");
    ASSERT_SOON(app.top<QVX_UserMCenterController>());
    // The sheet has left the stack by now, but a follow on the author's page must still reach the
    // callback given to it.
    EXPECT_FALSE(app.navigator().find<QVX_CommentsMController>());

    app.tap("followAuthor");
    ASSERT_SOON(followed == QStringList{"DEMO02"});
}

TEST_F(CommentsTest, FitsTheLandscapePageAndLeadsToAnUprightAuthorPage)
{
    // Set before the start, because the feed asks for its videos as the app comes up.
    service.world()->state<demo::Recommendations>().entries = {1003};
    app.start();
    app.tap("全屏观看");
    ASSERT_SOON(app.window().width() > app.window().height());
    app.tap("videoTapArea"); // Paused, the buttons don't fade away.
    app.tap("评论");
    ASSERT_SOON(app.shows("commenter"));
    app.screenshot("comments-landscape");

    app.tap("commenter");
    // The author's page turns the window upright, and going back must turn it to landscape again.
    ASSERT_SOON(app.top<QVX_UserMCenterController>() && app.window().width() < app.window().height());
    app.tap("back");
    ASSERT_SOON(app.window().width() > app.window().height());
}

} // namespace
} // namespace fenniq::test
