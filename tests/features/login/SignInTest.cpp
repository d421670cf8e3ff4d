#include "LoginJourney.h"

#include "features/login/QVX_BindPhoneContoller.h"
#include "features/login/QVX_IDCardAlert.h"
#include "features/login/RP_LoginController.h"
#include "service/StoredKeys.h"
#include "service/pictures/QrCodes.h"
#include "support/journey/Drawing.h"

namespace fenniq::test {
namespace {

using demo::Fault;

constexpr auto kRegister = "/app/api/auth/login/device";
constexpr auto kBindPhone = "/app/api/user/bindphone";
constexpr auto kFindByCard = "/app/api/user/findbyqr";

class SignIn : public LoginJourney {
protected:
    void SetUp() override
    {
        service.world()->account("DEMO01")->phone = QString("+86") + kPhone;
        app.start();
        QObject::connect(&app.services().session, &Session::kUserLoginSuccessfully, [this] { ++signIns; });
    }

    /// Saves the identity card of an account on another device, and gives the picture.
    static QImage saveCardOf(Client &owner)
    {
        owner.start();
        owner.navigator().alert(route::IdentityCard{});
        owner.screenshot("identity-card");
        owner.tap("保存到相册");
        EXPECT_TRUE(waitUntil([&] { return owner.shows("身份卡已保存"); }));

        const QFileInfoList saved =
            QDir(owner.services().platform.folders.pictures).entryInfoList(QDir::Files);
        EXPECT_EQ(saved.size(), 1);
        EXPECT_FALSE(saved.value(0).permissions() & (QFile::ReadGroup | QFile::ReadOther));
        return QImage(saved.value(0).filePath());
    }

    int signIns = 0;
};

TEST_F(SignIn, ByPhone)
{
    app.navigator().push(route::Login{});
    app.screenshot("login");
    fillSmsForm();
    app.tap("立即绑定");

    ASSERT_SOON(app.userCode() == "DEMO01");
    EXPECT_FALSE(app.navigator().find<RP_LoginController>());
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(service.requests(kRegister).last().parameters["finger_hash"],
              app.services().platform.defaults->value(DefaultsKey::kUserWebPrint));

    app.start();
    EXPECT_EQ(app.userCode(), "DEMO01");
}

TEST_F(SignIn, TheFormSendsOnlyWellFormedNumbersAndCountsOnAfterAFailure)
{
    auto *page = app.navigator().push<RP_LoginController>();
    for (const char *phone :
         {"", "23800138000", "1380013800", "+8613800138000", "138 0013800", "13800138000\n"}) {
        SCOPED_TRACE(phone);
        EXPECT_FALSE(page->checkPhoneAndSendCode(phone));
        EXPECT_EQ(app.toasts.takeLast().second, "请输入手机号码。");
        page->checkPhoneLogin(phone, "1");
        EXPECT_EQ(app.toasts.takeLast().second, "请输入手机号。");
    }
    page->checkPhoneLogin(kPhone, "");
    EXPECT_TRUE(app.toasted("请输入验证码。"));

    service.faults().once("/app/api/sms/send", Fault::drop());
    app.type("phoneNumber", kPhone);
    app.tap("获取验证码");
    ASSERT_SOON(!app.showsHud());
    EXPECT_TRUE(app.showsTextContaining("重新获取"));
    EXPECT_EQ(service.count("/app/api/sms/send"), 1);
    EXPECT_EQ(service.count(kBindPhone), 0);
}

TEST_F(SignIn, WhateverGoesWrongTheSessionStaysAsItWas)
{
    struct Case {
        const char *path;
        Fault fault;
        QString shown;
    };
    const QString registrationFailed = "设备注册失败，请重新打开APP.";
    const Case cases[] = {
        {kBindPhone, Fault::refuse(400, "验证码不正确"), "验证码不正确"},
        {kBindPhone, Fault::body(R"({"code":200,"data":null,"message":"请稍后"})"), "请稍后"},
        {kRegister, Fault::refuse(400, "设备受限"), "设备受限"},
        {kRegister, Fault::data(QJsonObject{{"config", QJsonObject()}}), registrationFailed},
        {kRegister, Fault::drop(), registrationFailed},
    };
    const auto token = app.services().session.tokenBlob();
    auto *page = app.navigator().push<RP_LoginController>();
    service.faults().always(kBindPhone, Fault::body(R"({"code":200})")); // No "data" at all is a success.

    for (const Case &each : cases) {
        SCOPED_TRACE(each.shown.toStdString());
        app.toasts.clear();
        service.faults().once(each.path, each.fault);
        page->checkPhoneLogin(kPhone, "123456");
        const PJProgressHUD &hud = app.context().hud;
        ASSERT_SOON(app.toasted(each.shown, ToastKind::Error)
                    || (hud.text() == each.shown && hud.mode() == PJProgressHUD::Text));
        EXPECT_EQ(app.services().session.tokenBlob(), token);
    }
    EXPECT_EQ(app.navigator().top(), page);
    EXPECT_EQ(signIns, 0);
}

TEST_F(SignIn, ARegistrationRefusedWithTheSignOutAlertLeavesTheAlertUncovered)
{
    auto *page = app.navigator().push<RP_LoginController>();
    service.faults().always(kBindPhone, Fault::body(R"({"code":200})"));
    service.faults().once(kRegister, Fault::refuse(403, "账号已在别处登录"));
    app.toasts.clear();
    page->checkPhoneLogin(kPhone, "123456");
    ASSERT_SOON(app.shows("被挤掉提示,请重新登录"));
    app.settle();
    EXPECT_TRUE(app.toasts.isEmpty()) << "no toast lies over the alert's message";
    EXPECT_FALSE(app.showsHud() && app.context().hud.mode() == PJProgressHUD::Text)
        << "no text lies over the alert's message";
    EXPECT_EQ(signIns, 0);
}

TEST_F(SignIn, WithACardFromTheAlbumAndNoCamera)
{
    Client owner(service);
    const QImage card = saveCardOf(owner);
    const auto token = app.services().session.tokenBlob();
    app.camera.isPresent = false;
    app.navigator().push(route::Login{});
    EXPECT_FALSE(app.shows("相册"));
    app.tap("身份卡登录");
    EXPECT_TRUE(app.shows("未找到相机"));
    app.screenshot("login-without-camera");

    pickFromAlbum(card.copy(0, 0, 300, 60), "从相册选择");
    ASSERT_SOON(app.top<RP_LoginController>());
    app.settle();
    EXPECT_EQ(app.services().session.tokenBlob(), token);

    pickFromAlbum(card);
    ASSERT_SOON(app.userCode() == owner.userCode());
    EXPECT_EQ(service.count(kFindByCard), 1);
}

TEST_F(SignIn, WithACardBeforeTheCamera)
{
    Client owner(service);
    const QImage card = saveCardOf(owner);
    app.navigator().push(route::Login{});
    app.tap("身份卡登录");
    app.tap("身份卡登录");
    ASSERT_SOON(app.camera.frames > 3);
    EXPECT_EQ(app.camera.openSessions, 1);
    app.screenshot("login-by-card");

    app.tap("相册");
    EXPECT_EQ(app.camera.openSessions, 0) << "the page is hidden";
    app.camera.picture = makeQRCodeImage("not a card");
    app.tap("back");
    ASSERT_SOON(app.shows("身份卡无效"));
    EXPECT_EQ(app.camera.openSessions, 0) << "one code for each start";

    app.camera.picture = card;
    app.tap("身份卡登录");
    ASSERT_SOON(app.userCode() == owner.userCode());
    EXPECT_EQ(service.count(kFindByCard), 2);
    EXPECT_EQ(app.camera.openSessions, 0);
}

TEST_F(SignIn, ARefusedCameraIsExplained)
{
    app.camera.isRefused = true;
    app.navigator().push(route::Login{});
    app.tap("身份卡登录");
    // The system's alert, answered only by its one action.
    ASSERT_SOON(app.shows("提醒"));
    EXPECT_FALSE(app.shows("关闭"));
    app.tap("确定");
    EXPECT_EQ(app.camera.openSessions, 0);
    EXPECT_TRUE(app.shows("相机无法使用"));
}

TEST_F(SignIn, TheCardNeverShowsThePreviousAccount)
{
    service.world()->account("DEMO01")->identityCard = "card of DEMO01";
    service.faults().always("/app/api/user/info", Fault::hold());
    app.navigator().push(route::Login{});
    fillSmsForm();
    app.tap("立即绑定");
    ASSERT_SOON(signIns == 1);

    auto *card = app.navigator().alert<QVX_IDCardAlert>();
    EXPECT_EQ(card->credential(), "");
    service.faults().release();
    ASSERT_SOON(app.shows("邀请码：DEMO01"));
    EXPECT_EQ(card->credential(), "card of DEMO01");
}

TEST_F(SignIn, ASavedCardStaysUnderTheHudForAMomentAndThenCloses)
{
    auto *card = app.navigator().alert<QVX_IDCardAlert>();
    ASSERT_SOON(card->credential() != "");
    QElapsedTimer sinceSaved;
    QObject::connect(&app.context().hud, &PJProgressHUD::changed, [&] {
        if (!sinceSaved.isValid() && app.context().hud.text() == "身份卡已保存")
            sinceSaved.start();
    });
    qint64 closedAfter = -1;
    QObject::connect(card, &QVX_BaseViewController::closed, [&] { closedAfter = sinceSaved.elapsed(); });

    app.tap("保存到相册");
    ASSERT_SOON(app.shows("身份卡已保存"));
    EXPECT_TRUE(card->isShown());
    ASSERT_SOON(closedAfter >= 0);
    EXPECT_GE(closedAfter, 300);
    EXPECT_LT(closedAfter, 1000);
    EXPECT_TRUE(app.showsHud()) << "the word outlasts the card";
}

TEST_F(SignIn, ACardThatCantBeSavedSaysSoAndStays)
{
    auto *card = app.navigator().alert<QVX_IDCardAlert>();
    card->saveToalbum(makeQRCodeImage("something else"));
    EXPECT_EQ(app.toasts.takeLast().second, "身份卡保存失败");

    const QString album = app.services().platform.folders.pictures;
    QDir(album).removeRecursively();
    ASSERT_TRUE(QFile(album).open(QIODevice::WriteOnly)); // A file is in the folder's way.
    app.tap("保存到相册");
    ASSERT_SOON(app.toasted("身份卡保存失败", ToastKind::Error));

    app.tap("绑定手机号");
    EXPECT_TRUE(app.top<QVX_BindPhoneContoller>());
}

class DrawnIdentityCard : public LoginJourney {};

TEST_F(DrawnIdentityCard, IsSavedWithTheClearCornersItIsShownWith)
{
    app.launch();
    ASSERT_SOON(app.top<QVX_IDCardAlert>() && app.top<QVX_IDCardAlert>()->credential() != "");
    app.settle();
    EXPECT_TRUE(showsThroughCorners(app.grab(), app.item("card")));

    app.tap("保存到相册");
    ASSERT_SOON(app.shows("身份卡已保存"));
    const QFileInfoList saved = QDir(app.services().platform.folders.pictures).entryInfoList(QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    const QImage picture(saved[0].filePath());
    EXPECT_EQ(picture.size(), QSize(300, 430)) << "one pixel a point, whatever the screen's scale";
    EXPECT_TRUE(hasClearCorners(picture));
}

} // namespace
} // namespace fenniq::test
