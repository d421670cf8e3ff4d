#include "LoginJourney.h"

#include "features/login/QVX_BindPhoneContoller.h"
#include "features/login/QVX_SetInviteCodeController.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Items.h"

#include <ranges>

using namespace std::chrono_literals;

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

// While the binding is sent, its spinner swells to 1.1, shrinks to 0.9 and is back at its size after 0.6 s.
TEST_F(Binding, TheSpinnerOfTheBindingBouncesAsItComes)
{
    app.start();
    app.navigator().push(route::BindPhone{});
    fillSmsForm();
    service.faults().once("/app/api/user/bindphone", demo::Fault::hold());
    QList<std::pair<double, double>> scales;
    {
        AnimationClock clock;
        app.tap("确认");
        ASSERT_SOON(service.count("/app/api/user/bindphone") > 0);
        const QQuickItem *bezel = itemsNamed(app.window().contentItem(), "hudBezel").value(0);
        ASSERT_TRUE(bezel);
        for (auto time = 0ms; time <= 700ms; time += 20ms) {
            scales.append({double(time.count()), bezel->scale()});
            clock.step(20ms);
        }
    }
    const auto scaleAt = [&](double time) {
        return std::ranges::min_element(scales, {},
                                        [&](const auto &seen) { return std::abs(seen.first - time); })
            ->second;
    };
    EXPECT_NEAR(scaleAt(100), 1.05, 0.03);
    EXPECT_NEAR(scaleAt(200), 1.1, 0.03);
    EXPECT_NEAR(scaleAt(400), 0.9, 0.03);
    EXPECT_NEAR(scaleAt(700), 1, 0.001);
    const auto [least, most] = std::ranges::minmax(scales | std::views::values);
    EXPECT_NEAR(most, 1.1, 0.01);
    EXPECT_NEAR(least, 0.9, 0.01);
    service.faults().release();
    ASSERT_SOON(app.toasted("绑定成功", ToastKind::Success));

    // A HUD that comes up while the bounce is at its widest stands at its own size.
    service.faults().once("/app/api/user/bindphone", demo::Fault::hold());
    {
        AnimationClock clock;
        app.tap("确认");
        ASSERT_SOON(service.count("/app/api/user/bindphone") > 1);
        clock.step(200ms);
        const QQuickItem *bezel = itemsNamed(app.window().contentItem(), "hudBezel").value(0);
        ASSERT_TRUE(bezel);
        ASSERT_NEAR(bezel->scale(), 1.1, 0.03);
        app.context().hud.show(app.navigator().top(), PJProgressHUD::Spinner);
        clock.step(20ms);
        EXPECT_EQ(bezel->scale(), 1);
    }
    service.faults().release();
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
