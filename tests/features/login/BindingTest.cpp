#include "LoginJourney.h"

#include "features/login/QVX_BindPhoneContoller.h"
#include "features/login/QVX_SetInviteCodeController.h"

namespace fenniq::test {
namespace {

using Binding = LoginJourney;

TEST_F(Binding, APhoneIsBoundAndReleased)
{
    app.start();
    QObject::connect(&app.services().session, &Session::kUserLoginSuccessfully, [] { ADD_FAILURE(); });
    const auto token = app.services().session.rawToken();
    const auto boundPhone = [&] { return app.services().userModel.user().bind_mobile.value_or(""); };

    app.navigator().push(route::BindPhone{});
    fillSmsForm();
    app.screenshot("bind-phone");
    app.tap("确认");
    ASSERT_SOON(boundPhone() == QString("+86") + kPhone);
    EXPECT_TRUE(app.toasted("绑定成功", ToastKind::Success));
    EXPECT_NE(app.services().session.rawToken(), token);
    EXPECT_TRUE(app.top<QVX_BindPhoneContoller>());

    app.tap("back");
    app.navigator().push(route::BindPhone{});
    EXPECT_EQ(app.textOf("phoneNumber"), kPhone);
    fillSmsForm();
    app.tap("解绑");
    ASSERT_SOON(boundPhone().isEmpty());
    EXPECT_TRUE(app.toasted("解绑成功", ToastKind::Success));
}

TEST_F(Binding, AnInviteCodeIsBoundOnce)
{
    app.start();
    app.navigator().push(route::BindInviteCode{});
    EXPECT_TRUE(app.shows("    请填写邀请码"));
    app.screenshot("invite-code");
    const auto confirm = [&](const QString &code) {
        app.type("inviteCodeTf", code);
        app.tap("确认");
    };

    confirm("AB");
    EXPECT_TRUE(app.toasted("填写正确的邀请码"));
    confirm("NOBODY");
    ASSERT_SOON(app.toasted("邀请码不存在", ToastKind::Error));
    service.faults().once("/app/api/user/bindcode", demo::Fault::drop());
    confirm("DEMO02");
    ASSERT_SOON(app.toasted("绑定邀请码失败，请确认"));

    confirm(" DEMO02 ");
    ASSERT_SOON(app.toasted("绑定成功"));
    EXPECT_FALSE(app.top<QVX_SetInviteCodeController>());
    EXPECT_EQ(app.services().userModel.user().parent_uid, "DEMO02");
    EXPECT_EQ(service.world()->me().parentCode, "DEMO02");

    app.navigator().push(route::BindInviteCode{});
    EXPECT_FALSE(app.item("inviteCodeTf")->isEnabled());
    EXPECT_EQ(app.textOf("inviteCodeTf"), " DEMO02");
    EXPECT_FALSE(app.shows("确认"));
}

TEST_F(Binding, ACodeBoundElsewhereShowsTheSameWay)
{
    app.start();
    service.world()->me().parentCode = "AB12";
    app.services().session.refreshUserInfo();
    ASSERT_SOON(app.services().userModel.user().parent_uid == "AB12");

    app.navigator().push(route::BindInviteCode{});
    EXPECT_EQ(app.textOf("inviteCodeTf"), " AB12");
    EXPECT_FALSE(app.item("inviteCodeTf")->isEnabled());
    EXPECT_FALSE(app.shows("确认"));
    app.screenshot("invite-code-bound");
}

} // namespace
} // namespace fenniq::test
