/*
 * Drives the message tab through whole visits: a test opens the tab, taps an entry, waits for the
 * page's texts and then reads items, requests or toasts. The fixture supplies the running app and
 * the service that answers it, and both keep their state for the length of a test. Faults are
 * queued by path before the visit that should meet them, because an answer already taken in would
 * not be changed.
 */
#include "features/feed/author/QVX_UserMCenterController.h"
#include "features/messages/centre/QVX_MessageController.h"
#include "features/messages/lists/QVX_SystemMsgController.h"
#include "features/messages/lists/QVX_TypesMsgController.h"
#include "features/payments/purchase/QVX_VIPCenterController.h"
#include "support/journey/Journey.h"
#include "support/journey/RouteSpy.h"

#include <QUrlQuery>

namespace fenniq::test {
namespace {

using demo::Fault;
using demo::Garble;

constexpr auto kIndex = "/app/api/message/index";

class MessageCentre : public Journey {
protected:
    // Runs before each test body, so faults set there come after the launch but before the tab is
    // opened.
    MessageCentre() { app.start(); }

    void openTab() { app.navigator().showTab(Tab::Messages); }
};

TEST_F(MessageCentre, LeadsToTheInteractionsTheNoticesAndTheBannersPage)
{
    openTab();
    ASSERT_SOON(app.shows("欢迎来到 Fenniq") && app.shows("25分钟前") && app.shows("3"));
    ASSERT_SOON(app.item("messageBanner")->height() > 100);
    EXPECT_EQ(app.item("headView")->height(), 100);
    app.screenshot("centre");

    const std::pair<const char *, const char *> lists[] = {
        {"粉丝", "关注了你"}, {"赞", "赞了你的视频"}, {"评论", "评论你的视频：翻过第七座山，刚好赶上日落"}};
    // Each round goes two pages deep, the list and then the author's page, so two steps back are
    // needed before the next entry can be tapped.
    for (const auto &[entry, words] : lists) {
        app.tap(entry);
        ASSERT_SOON(app.shows(words));
        app.screenshot("interactions");
        app.tap("山间小鹿");
        ASSERT_SOON(app.top<QVX_UserMCenterController>());
        app.navigator().back();
        app.navigator().back();
    }
    EXPECT_EQ(service.requests("/app/api/message/followed/pages").last().parameters,
              (QJsonObject{{"page", 1}, {"page_size", 12}}));

    app.tap("系统消息");
    ASSERT_SOON(app.shows("私信小贴士") && app.showsTextContaining("示例作者会自动回复你"));
    // Exactly one text may match, since the pattern below is checked on the first match alone.
    const QStringList notice = app.texts().filter("示例作者会自动回复你");
    ASSERT_EQ(notice.size(), 1);
    EXPECT_TRUE(
        notice.first().contains(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n \\S")))
        << "the notice's time, a line break and a blank, then its text: " << notice.first().toStdString();
    app.screenshot("notices");
    app.tap("back");
    // Settling first gives the renewed counts time to arrive; the 3 seen at the start must then be
    // gone.
    app.settle();
    ASSERT_SOON(!app.shows("3")); // Asked again on returning.

    app.tap("messageBanner");
    ASSERT_SOON(app.top<QVX_VIPCenterController>());
}

TEST_F(MessageCentre, AConversationOpensItsChat)
{
    openTab();
    ASSERT_SOON(app.shows("2"));
    app.tap("互动消息");
    ASSERT_SOON(app.shows("对你说:下次进山，再拍给你看。") && app.shows("对你说:【图片】"));
    app.screenshot("conversations");
    app.tap("山间小鹿");
    ASSERT_SOON(app.shows("下次进山，再拍给你看。") && app.shows("请输入(每次花费2金币)") && !app.showsHud());
    app.screenshot("chat");
    app.tap("chatPicture");
    ASSERT_SOON(app.shows("fullImageFrame"));
    app.screenshot("chat-picture");
    app.press(Qt::Key_Escape);
    app.type("messageField", "期待！");
    app.tap("发送");
    // The text alone is not enough: the sent message must also have lost its pending mark.
    ASSERT_SOON(app.shows("期待！") && !app.shows("pending"));
    app.screenshot("chat-live");

    // With the index held from here on, no fresh count can arrive, so the 2 has to disappear
    // without the help of a new answer.
    service.faults().always(kIndex, Fault::hold());
    openTab();
    app.settle();
    EXPECT_FALSE(app.shows("2"));
}

TEST_F(MessageCentre, CustomerServiceIsToldWhoAsks)
{
    Context context(app.services());
    // Bound before the page exists, so that the web route opened below lands on the spy, whose
    // route can be read.
    RouteSpy<route::Web>::bind(context);
    auto *page = context.navigator.setRoot<QVX_MessageController>();
    page->openCustomerService();
    EXPECT_FALSE(RouteSpy<route::Web>::onTop(context)); // No address is known yet.

    // The banner's cover serves as the sign that the index answer has arrived; the same call that
    // did nothing above now opens the route.
    ASSERT_SOON(!page->bannerCover().isEmpty());
    page->openCustomerService();
    ASSERT_TRUE(RouteSpy<route::Web>::onTop(context));
    const QUrlQuery query(RouteSpy<route::Web>::onTop(context)->route.url);
    EXPECT_EQ(query.queryItemValue("from_page"), "Message");
    EXPECT_EQ(query.queryItemValue("user_nick"), app.services().userModel.user().nick);
}

TEST_F(MessageCentre, WhatIsMissingOrUnreadableFallsBack)
{
    const QJsonObject sparse{
        {"ad", QJsonObject{{"cover", service.url(demo::Host::Api, "/none.png")}}},
        {"sys", QJsonObject{{"first_msg", QJsonObject{{"subject", "没有时间"}}}, {"count_unread", 41}}}};
    // The two faults are used up in order: opening the tab gets the sparse answer and shows 41,
    // and coming back from the notices gets the refusal, which raises a toast but leaves the 41
    // standing.
    service.faults().once(kIndex, Fault::data(sparse));
    service.faults().once(kIndex, Fault::refuse(500, "服务繁忙"));
    openTab();
    ASSERT_SOON(app.shows("41") && service.count("/none.png") > 0);
    EXPECT_TRUE(app.shows("暂无消息") && app.shows("亲～有什么可以帮助您的？"));

    // Neither an empty object nor a bare number makes a notice, so the list counts as empty.
    service.faults().once("/app/api/message/sys/pages",
                          Fault::data(QJsonObject{{"data", QJsonArray{QJsonObject(), 7}}}));
    app.tap("系统消息");
    ASSERT_SOON(app.shows("暂无通知"));
    app.tap("back");
    ASSERT_SOON(app.toasted("服务繁忙", ToastKind::Error) && app.shows("41"));
}

TEST_F(MessageCentre, AListThatCannotBeLoadedShowsNothingAndARefusedOneItsEmptyView)
{
    openTab();
    struct List {
        const char *entry, *path, *emptyText;
        // A function and not a pointer, because the page exists only after the tap; it gives null
        // until that page is on top.
        std::function<PagedListBase *()> rows;
    };
    const List lists[] = {
        {"粉丝", "/app/api/message/followed/pages", "暂无数据",
         [&]() -> PagedListBase * {
             auto *page = app.top<QVX_TypesMsgController>();
             return page ? page->rows() : nullptr;
         }},
        {"系统消息", "/app/api/message/sys/pages", "暂无通知",
         [&]() -> PagedListBase * {
             auto *page = app.top<QVX_SystemMsgController>();
             return page ? page->notices() : nullptr;
         }},
    };
    for (const List &list : lists) {
        SCOPED_TRACE(list.entry);
        service.faults().once(list.path, Fault::drop());
        app.tap(list.entry);
        ASSERT_SOON(list.rows() && list.rows()->state() == PagedListBase::Failed);
        // Without settling, the texts could be absent merely because it is too early for them.
        app.settle();
        EXPECT_FALSE(app.shows(list.emptyText) || app.showsTextContaining("网络跑丢了"));
        app.tap("back");

        service.faults().once(list.path, Fault::refuse(500, "服务繁忙"));
        app.tap(list.entry);
        ASSERT_SOON(app.shows(list.emptyText));
        app.screenshot(QString("empty-") + list.entry);
        QQuickItem *picture = app.item("errorPicture");
        EXPECT_EQ(picture->mapToScene({}).y(), 64 + 60); // 60 points below the bar.
        EXPECT_EQ(picture->size(), QSizeF(80, 80));
        // The text is in the middle of the 44 points that start 20 below the picture.
        const QQuickItem *text = app.item(list.emptyText);
        // Measures the text's middle without its bottom padding: at y 100, 44 high and unpadded,
        // it is 100 + 22 = 122, the expected 80 + 20 + 22.
        EXPECT_NEAR(text->y() + (text->height() - text->property("bottomPadding").toReal()) / 2, 80 + 20 + 22,
                    1);
        EXPECT_FALSE(app.toasted("服务繁忙"));
        app.tap("back");
    }
    EXPECT_EQ(service.requests("/app/api/message/sys/pages").last().parameters,
              (QJsonObject{{"previous_date", ""}}));
}

TEST_F(MessageCentre, SurvivesGarbledAnswers)
{
    for (const Garble garble :
         {Garble::NotJson, Garble::WrongTypes, Garble::WrongShape, Garble::NullMembers, Garble::Huge}) {
        SCOPED_TRACE(int(garble));
        service.faults().always("/app/api/message/*", Fault::garble(garble));
        // Needs its own fault, as the pattern above does not cover this path.
        service.faults().always("/app/api/log/user/record", Fault::garble(garble));
        const auto visit = [&](const char *path, auto open) {
            openTab();
            // Requests add up over the rounds, so only a count above this one proves that the
            // visit itself asked.
            const auto before = service.count(path);
            open();
            ASSERT_SOON(service.count(path) > before && !app.showsHud());
            app.settle();
            app.grab();
        };
        visit("/app/api/message/commented/pages", [&] { app.tap("评论"); });
        visit("/app/api/message/private/chat/lists", [&] { app.tap("互动消息"); });
        visit("/app/api/message/sys/pages", [&] { app.tap("系统消息"); });
        // Pushed directly, so the chat is reached without relying on a row in the garbled
        // conversation list.
        visit("/app/api/log/user/record", [&] { app.navigator().push(route::Chat{"DEMO01"}); });
    }
}

} // namespace
} // namespace fenniq::test
