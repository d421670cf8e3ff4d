#include "AccountJourney.h"

#include "features/account/home/AccountList.h"
#include "features/account/home/QVX_AcountNewController.h"
#include "features/creator/centre/QVX_AuthorCenterController.h"
#include "features/creator/works/QVX_MyWorkController.h"
#include "features/feed/author/QVX_UserMCenterController.h"
#include "features/payments/exchange/QVX_ExchangeController.h"
#include "features/payments/purchase/QVX_MyWalletControlller.h"
#include "features/payments/purchase/QVX_VIPCenterController.h"
#include "features/payments/withdrawal/QVX_TixiController.h"
#include "features/promotion/activities/QVX_TempActsController.h"
#include "features/promotion/discover/QVX_CommissionController.h"
#include "features/promotion/tasks/QVX_TaskCenterController.h"
#include "support/journey/Items.h"
#include "ui/web/WebKitController.h"

#include <QQmlComponent>
#include <QUrlQuery>

namespace fenniq::test {
namespace {

constexpr auto kLikes = "/app/api/video/like/list";
constexpr auto kFollows = "/app/api/relation/follow/user/pages";

class AccountPage : public AccountJourney {
protected:
    PagedListBase &list(int index)
    {
        const auto *page = app.navigator().stack()->pages().first()->findChild<QVX_AcountNewController *>();
        return *static_cast<AccountList *>(page->pageAt(index))->rows();
    }

    template <class Page>
    void visit(const QString &entry)
    {
        app.tap(entry);
        EXPECT_TRUE(app.top<Page>()) << entry.toStdString();
        app.tap("back");
    }
};

TEST(AccountHeader, ReadsTheRecord)
{
    using Header = QVX_AcountNewHeaderView;
    const struct {
        QJsonObject record;
        QString Header::*part;
        QString text;
    } cases[] = {
        {{{"bind_mobile", "13800138000"}}, &Header::phone, "138*******8000"},
        {{{"bind_mobile", "1380013800"}}, &Header::phone, "登录/注册"},
        {{{"vip_title", ""}}, &Header::vipTitle, "会员中心"},
        {{}, &Header::vipTitle, ""},
        {{{"is_vip", "y"}, {"video_surplus", 3}}, &Header::viewsLeft, "无限"},
        {{{"is_vip", "y"}}, &Header::vipBadge, "v0.png"},
        {{{"coins", 0}}, &Header::coinIntro, "充值享好礼"},
        {{{"coins", 12000}}, &Header::coinIntro, "金币余额:12000"},
        {{{"invite", 7}}, &Header::praise, "7"},
        {{{"invite", 7}, {"like", 15000}}, &Header::praise, "1.50W"},
        {{}, &Header::fans, "42"},
    };
    for (const auto &[record, part, text] : cases) {
        Header header;
        header.refreshUserInfo({.fans = 42});
        header.refreshUserInfo(*fromJson<UserInfoModel>(record));
        EXPECT_EQ(header.*part, text);
    }
}

TEST_F(AccountPage, LikedVideosGoPastOnePageAndIntoThePager)
{
    for (qint64 id = 1001; id <= 1030; ++id)
        service.world()->me().likes.append(id);
    service.world()->me().purchases = {1007, 1027};
    openAccount();
    ASSERT_SOON(app.shows("我的喜欢30") && app.shows("我的购买2"));
    app.screenshot("account");
    // Five entries to a row on a phone, the other three below.
    const auto top = [&](const QString &entry) { return app.item(entry)->mapToScene({}).y(); };
    EXPECT_EQ(top("提现管理"), top("任务中心"));
    EXPECT_GT(top("领取身份卡"), top("任务中心"));

    ASSERT_SOON((app.dragFrom({195, 700}, {0, -560}), list(0).count() == 30));
    app.screenshot("account-liked");

    const QString title = service.world()->video(1020)->title;
    app.tap(title);
    ASSERT_SOON(!app.shows("我的喜欢30"));
    app.press(Qt::Key_Escape);
    ASSERT_SOON(app.shows("我的喜欢30"));
    EXPECT_NE(list(0).state(), PagedListBase::Refreshing);
    EXPECT_EQ(list(0).count(), 30) << "The grid is as the user left it.";
}

TEST_F(AccountPage, ALargeTotalFitsItsTitle)
{
    const QJsonObject huge{{"current_page", 1}, {"total", 123'456'789}, {"data", QJsonArray()}};
    service.faults().always(kLikes, demo::Fault::data(huge));
    openAccount();
    ASSERT_SOON(app.shows("我的喜欢12345.68W"));
    app.screenshot("account-large-total");
    for (QQuickItem *title : visibleItems(itemsNamed(app.window().contentItem(), "titles").value(0))) {
        if (shownText(title).isEmpty())
            continue;
        const qreal painted = title->property("paintedWidth").toReal();
        EXPECT_GE(title->x(), 0) << shownText(title).toStdString();
        EXPECT_LE(title->x() + title->width(), title->parentItem()->width())
            << shownText(title).toStdString();
        EXPECT_LE(painted, title->width() + 0.5) << shownText(title).toStdString();
    }
}

TEST_F(AccountPage, OnlyAWholeNumberIsTakenForATotal)
{
    service.faults().always(kLikes, demo::Fault::data(QJsonObject{{"total", "12"}, {"data", QJsonArray()}}));
    service.world()->me().purchases = {1007};
    openAccount();
    ASSERT_SOON(app.shows("我的购买1") && list(0).state() == PagedListBase::Loaded);
    EXPECT_TRUE(app.shows("我的喜欢0"));
}

TEST_F(AccountPage, AnEmptyListLeadsHomeAndReloadsOnReturn)
{
    openAccount();
    ASSERT_SOON(app.shows("暂无喜欢的视频，去点击喜欢视频吧"));
    app.screenshot("account-empty");
    app.tap("去喜欢");
    ASSERT_SOON(!app.shows("去喜欢"));

    service.world()->me().likes = {1001};
    app.tap("我的");
    ASSERT_SOON(app.shows("我的喜欢1"));
}

TEST_F(AccountPage, ACutListLeavesItsPlaceBlank)
{
    service.faults().once(kLikes, demo::Fault::drop());
    openAccount();
    ASSERT_SOON(service.count(kLikes) == 1 && list(0).state() == PagedListBase::Failed);
    // Under the list's titles.
    ASSERT_SOON(app.drawsNothingIn({0, 750, 390, 40}));
    EXPECT_FALSE(app.shows("去喜欢"));
    app.screenshot("account-cut");
}

TEST_F(AccountPage, SomePagesSkipOneReloadButAnotherAccountNeverSeesOldRows)
{
    service.world()->me().likes = {1001};
    openAccount();
    ASSERT_SOON(app.shows("我的喜欢1"));
    service.world()->me().likes = {1001, 1002};
    service.world()->me().coins = 7;

    app.tap("设置");
    app.tap("back");
    ASSERT_SOON(app.shows("金币余额:7"));
    EXPECT_EQ(service.count(kLikes), 1);

    app.tap("编辑资料");
    app.tap("back");
    ASSERT_SOON(app.shows("我的喜欢2"));

    app.tap("设置");
    service.faults().always(kLikes, demo::Fault::hold());
    app.services().userModel.setUserInfo({.code = "OTHER"});
    EXPECT_EQ(list(0).count(), 0);
}

TEST_F(AccountPage, AnnouncesANewMembershipOnce)
{
    openAccount();
    int announced = 0;
    QObject listener;
    QObject::connect(&app.services().session, &Session::kUserLoginSuccessfully, &listener,
                     [&] { ++announced; });
    service.world()->me().vipDays = 30;
    pullToRefresh();
    ASSERT_SOON(app.shows("尊享会员") && app.shows("无限"));
    app.screenshot("account-vip");

    service.world()->me().coins = 7;
    pullToRefresh();
    ASSERT_SOON(app.shows("金币余额:7"));
    EXPECT_EQ(announced, 1);
}

TEST_F(AccountPage, RemindsOnceOfTheIdentityCardAndCopiesTheCode)
{
    service.world()->me().phone.clear();
    openAccount();
    ASSERT_SOON(app.navigator().alerts()->top());
    app.press(Qt::Key_Escape);
    app.tap("signIn");
    app.tap("back");

    app.longPress("shareBar");
    EXPECT_FALSE(app.navigator().alerts()->top());
    EXPECT_EQ(app.clipboard, "邀请码：" + app.userCode());
    EXPECT_EQ(app.toasts.count({ToastKind::Success, "验证码已上线"}), 1);
}

TEST_F(AccountPage, LeadsToThePagesOfOtherFeatures)
{
    openAccount();
    visit<QVX_VIPCenterController>("vipCard");
    visit<QVX_MyWalletControlller>("walletCard");
    visit<QVX_TixiController>("提现管理");
    visit<QVX_ExchangeController>("VIP兑换");
    visit<QVX_CommissionController>("日赚万元");
    visit<QVX_TaskCenterController>("任务中心");
    visit<QVX_TempActsController>("shareBar");
    visit<QVX_MyWorkController>("我的作品");
    app.tap("creatorBanner");
    EXPECT_TRUE(app.navigator().find<QVX_AuthorCenterController>());
}

TEST_F(AccountPage, SupportIsToldWhoAsksAndFromWhere)
{
    service.world()->me().nick = "甲&乙";
    openAccount();
    const auto expectSupport = [&](const QString &fromPage) {
        ASSERT_TRUE(app.top<WebKitController>());
        const QUrlQuery query(app.navigator().top()->property("openUrl").toUrl());
        EXPECT_EQ(query.queryItemValue("user_nick", QUrl::FullyDecoded), "甲&乙");
        EXPECT_EQ(query.queryItemValue("from_page"), fromPage);
        app.tap("back");
    };
    app.tap("在线客服");
    expectSupport("Mine");
    app.tap("signIn");
    app.tap("联系客服");
    expectSupport("Login");
}

TEST_F(AccountPage, FollowsLeadToTheAuthor)
{
    service.world()->me().follows = {"DEMO03", "DEMO01", "DEMO05", "DEMO02"};
    const QString nick = service.world()->account("DEMO01")->nick;
    openAccount();
    app.tap("关注");
    ASSERT_SOON(app.shows(nick));
    app.settle();
    const auto firstPages = [&] {
        return std::ranges::count_if(service.requests(kFollows),
                                     [](const auto &request) { return request.parameters["page"] == 1; });
    };
    EXPECT_EQ(firstPages(), 1);
    EXPECT_EQ(lastParameters(kFollows),
              (QJsonObject{{"page", 1}, {"page_size", 20}, {"user_code", app.userCode()}}));
    app.screenshot("follows");
    app.tap(nick);
    ASSERT_SOON(service.count("/app/api/user/data") == 1);
    EXPECT_EQ(lastParameters("/app/api/user/data")["code"], "DEMO01");
    app.tap("back");
    app.settle();
    EXPECT_EQ(service.count(kFollows), 1) << "coming back asks for nothing";
}

TEST_F(AccountPage, TheAuthorPageShowsTheRowsNickBeforeItsOwnAnswer)
{
    service.world()->me().follows = {"DEMO01"};
    const QString nick = service.world()->account("DEMO01")->nick;
    openAccount();
    app.tap("关注");
    ASSERT_SOON(app.shows(nick));
    service.faults().once("/app/api/user/data", demo::Fault::hold());
    app.tap(nick);
    ASSERT_SOON(service.count("/app/api/user/data") == 1);
    app.settle();
    ASSERT_TRUE(app.top<QVX_UserMCenterController>());
    EXPECT_TRUE(app.shows(nick)) << "the author page names the author at once";
    service.faults().release();
}

TEST_F(AccountPage, OnlyAFollowedUserWhoseCodeIsATextCanBeOpened)
{
    const QJsonArray users{QJsonObject{{"user_code", 5}, {"nick", "数字号"}, {"video_count", 12}}};
    service.faults().once(kFollows, demo::Fault::data(QJsonObject{{"data", users}}));
    openAccount();
    app.tap("关注");
    ASSERT_SOON(app.shows("数字号") && app.shows("共12个视频"));
    app.tap("数字号");
    app.settle();
    EXPECT_EQ(service.count("/app/api/user/data"), 0);
}

TEST_F(AccountPage, AnApplicantNeedsEnoughWorksAndIsToldOfARefusal)
{
    openAccount();
    app.tap("等级中心");
    ASSERT_SOON(app.shows("作品数量 0/3") && app.shows("未认证"));
    app.screenshot("level-applicant");
    app.tap("申请创作者");
    EXPECT_TRUE(app.toasted("需要上传共3部视频"));
    EXPECT_EQ(service.count("/app/api/creator/apply"), 0);

    for (int clip = 0; clip < 3; ++clip)
        service.world()->addVideo("作品", app.userCode(), clip);
    app.navigator().showTab(Tab::Account);
    app.tap("等级中心");
    ASSERT_SOON(app.shows("作品数量 3/3"));
    app.tap("申请创作者");
    ASSERT_SOON(app.toasted("申请已通过", ToastKind::Success));
    app.tap("申请创作者");
    ASSERT_SOON(app.toasted("您已经是创作者了", ToastKind::Error));

    app.tap("back");
    app.tap("等级中心");
    ASSERT_SOON(app.shows("创作者等级 LV1") && app.shows("作品数量 3") && !app.shows("申请创作者"));
    app.screenshot("level-creator");
}

TEST_F(AccountPage, TheInviteViewsShowTheCodeAndReportTaps)
{
    openAccount();
    const std::unique_ptr<QObject> view = showInviteTable();
    ASSERT_TRUE(view);

    ASSERT_SOON(app.shows("奖励VIP") && app.shows("--天") && app.shows(app.userCode()));
    for (const char *name : {"复制链接分享", "保存图片分享", "我的邀请码"})
        app.tap(name);
    EXPECT_EQ(view->property("taps").toString(), "100 101 102 ");
}

class GarbledAccount : public AccountJourney, public testing::WithParamInterface<demo::Garble> {};

TEST_P(GarbledAccount, EveryPageOpensAndCloses)
{
    service.world()->me().tags = {1, 2};
    service.world()->me().likes = {1001};
    service.world()->me().follows = {"DEMO01"};
    openAccount();
    ASSERT_SOON(app.shows("我的口味"));
    service.faults().always("/app/api/*", demo::Fault::garble(GetParam()));
    const auto waitForAnswers = [&] {
        const auto isLoading = [](const QQuickItem *view) {
            const auto *list = qobject_cast<PagedListBase *>(view->property("list").value<QObject *>());
            return list && list->isLoading();
        };
        const std::function<bool(const QQuickItem *)> waits = [&](const QQuickItem *item) {
            return isLoading(item) || std::ranges::any_of(item->childItems(), waits);
        };
        app.settle();
        ASSERT_SOON(!app.showsHud() && !waits(app.window().contentItem()));
    };

    const QList<QStringList> walks{
        {"关注"}, {"口味管理", "更多"}, {"编辑资料", "点击更换头像"}, {"等级中心"}, {"设置"}};
    for (const QStringList &taps : walks) {
        for (const QString &name : taps) {
            app.tap(name);
            waitForAnswers();
        }
        for (qsizetype depth = 0; depth < taps.size(); ++depth)
            app.tap("back");
    }
    app.tap("我的口味");
    waitForAnswers();
    app.navigator().push(route::TagDetail{.tagID = "1"});
    waitForAnswers();
    app.tap("back");
}

INSTANTIATE_TEST_SUITE_P(Answers, GarbledAccount,
                         testing::Values(demo::Garble::NotJson, demo::Garble::WrongTypes,
                                         demo::Garble::WrongShape, demo::Garble::NullMembers,
                                         demo::Garble::Huge));

} // namespace
} // namespace fenniq::test
