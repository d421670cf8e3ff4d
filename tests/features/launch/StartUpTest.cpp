/*
 * Takes the app through its launch: finding a line that works, registering the device, loading the
 * resources and coming back with the same account. Most tests put a fault on one of these steps
 * and check whether the launch goes on without it or stops with a message. Since the account and
 * the defaults outlast a launch, the order of launches within a test matters.
 */
#include "core/Cipher.h"
#include "features/launch/LaunchJourney.h"
#include "support/journey/Look.h"

namespace fenniq::test {
namespace {

using Launch = LaunchJourney;

// Nothing is expected to listen on port 1, so a connection is refused.
const QString kDeadLine = "http://127.0.0.1:1";
const QString kNoLine = "没有可靠的线路，请到主页重新下载APP.";
const QString kNotRegistered = "设备注册失败，请重新打开APP.";
const QString kSignedOut = "被挤掉提示,请重新登录";

TEST_F(Launch, TheFirstRegistersAndDownloadsAndTheSecondFindsTheSameAccount)
{
    // Holding the registration keeps the first message on screen, and the package that stalls at
    // 0.6 keeps the progress bar there to be measured.
    service.faults().always(kRegistration, Fault::hold());
    service.faults().always(kPackage, Fault::stall(0.6));
    app.launch();
    ASSERT_SOON(app.shows("       正在检测线路..."));
    app.screenshot("launch-line-test");

    service.faults().release(kRegistration);
    ASSERT_SOON(app.shows("packageProgress") && !app.shows("0%"));
    EXPECT_FALSE(app.showsHud() || hasTabs());
    app.screenshot("launch-download");
    // Its track's grey shows at the right end, under a bar of three points drawn three times as high.
    const QRectF box = look::frameInWindow(app.item("packageProgress"));
    // The box is 257.4 wide, so it starts at 66.3 in a window of 390, and it is centred in height.
    const QRectF given((390 - 0.66 * 390) / 2, (app.window().height() - 12) / 2.0, 0.66 * 390, 12);
    EXPECT_LE((box.topLeft() - given.topLeft()).manhattanLength(), 2);
    EXPECT_LE(std::abs(box.width() - given.width()) + std::abs(box.height() - given.height()), 2);
    // With the download stalled part of the way, the left end is already filled and the right end
    // isn't, so both colours can be read from one picture.
    EXPECT_TRUE(look::holds(
        app, {look::colourAt("the track is #bdbdbd", box.topRight() + QPointF(-6, 6), QColor("#bdbdbd")),
              look::colourAt("the progress is #269eff", box.topLeft() + QPointF(6, 6), QColor("#269eff")),
              look::blank("the box itself is clear", QRectF(box.right() - 30, box.top(), 20, 1))}));

    service.faults().release(kPackage);
    ASSERT_SOON(hasTabs() && app.services().userModel.userInfo());
    const QString account = app.userCode();
    const Defaults &defaults = *app.services().platform.defaults;
    const auto fingerprint = defaults.text("UserWebPrint");
    EXPECT_EQ(fingerprint.value().size(), 32);
    EXPECT_EQ(defaults.text("QVXWEBPRINT"), fingerprint);
    EXPECT_EQ(defaults.value("IsSatisfyAlertShow"), false);

    app.start();
    EXPECT_EQ(app.userCode(), account);
    // Still one download: the second launch finds the resources in place.
    EXPECT_EQ(service.count(kPackage), 1);
    EXPECT_EQ(app.services().platform.defaults->value("IsSatisfyAlertShow"), true);
    EXPECT_EQ(app.services().platform.defaults->text("UserWebPrint"), fingerprint);
}

TEST_F(Launch, RegistersWithTheClipboardsInviteUntilAChannelIsKnown)
{
    service.faults().always(kUserInfo, Fault::drop()); // The user record would name a channel of its own.
    const auto registeredWith = [this](const QString &clipboard) {
        app.clipboard = clipboard;
        // The user record is requested after the registration, so a higher count means that the
        // registration can be read from the log. The earlier count is needed because the log goes
        // on over the launches.
        const qsizetype before = service.count(kUserInfo);
        app.launch();
        EXPECT_TRUE(waitUntil([&] { return service.count(kUserInfo) > before; }));
        EXPECT_EQ(app.clipboard, clipboard);
        const QJsonObject sent = service.requests(kRegistration).last().parameters;
        // A parameter that wasn't sent, or isn't text, reads as "null".
        return sent["code"].toString("null") + ' ' + sent["channel"].toString("null");
    };
    EXPECT_EQ(registeredWith("a shopping list"), "null null");
    // An invite code given as a number is not sent, but the channel is. This channel doesn't
    // stick: the next clipboard replaces it.
    EXPECT_EQ(registeredWith(R"({"invite_code": 7, "channel_code": "ab"})"), "null ab");
    EXPECT_EQ(registeredWith(R"({"invite_code": "I1", "channel_code": "abc", "tt_code": "9999999999"})"),
              "I1 abc");
    // From here on the known invite and channel win over a clipboard that names others.
    EXPECT_EQ(registeredWith(R"({"invite_code": "I2", "channel_code": "other"})"), "I1 abc");
    EXPECT_EQ(service.count(kRegistration), 4);
}

TEST_F(Launch, ThePublicAddressGoesIntoTheFingerprintHashOnlyWhenAHostIsSet)
{
    const auto hashWith = [this](const QString &address) {
        return md5String(app.services().platform.defaults->text("UserWebPrint").value() + '_' + address);
    };
    app.settings.publicAddressHost.clear();
    app.start();
    EXPECT_EQ(service.count("/cityjson"), 0);
    EXPECT_EQ(service.requests(kRegistration).last().parameters["finger_hash"], hashWith("8.8.8.8"));

    // The registration does not wait for the lookup, so on a busy machine it may take more than one launch.
    app.settings.publicAddressHost = service.url(demo::Host::Api);
    ASSERT_TRUE(waitUntil([&] {
        app.start();
        return service.requests(kRegistration).last().parameters["finger_hash"] == hashWith("127.0.0.1");
    }));
}

TEST_F(Launch, PassesOverEveryKindOfBadLine)
{
    const QString good = service.lines().first();
    // Both lists put the good line last, so the launch has to pass a refused connection, an empty
    // answer, one that can't be decrypted and an error status to reach it.
    app.settings.lines = {kDeadLine, good + "/empty", good + "/garbled", good};
    service.world()->apiLines = {good + "/gateway", good + "/empty", good};
    service.faults().always("/empty/ping", Fault::body(""));
    service.faults().always("/garbled/ping", Fault::body(R"({"data": "AAAA"})"));
    service.faults().always("/gateway/ping", Fault::status(502));
    app.start();
    EXPECT_EQ(app.services().prodValue.kProdUrlBase, good);
    // Once for each list: the configured lines are tested first and then those that the service
    // names.
    EXPECT_EQ(service.count("/empty/ping"), 2);
}

TEST_F(Launch, SaysSoWhenNoLineWorks)
{
    const QString good = service.lines().first();
    // The last list has a good line in fourth place and still fails, so no more than three are
    // tried. An address that isn't a web address is no line either.
    for (const QStringList &listed :
         {QStringList{}, {"file:///etc"}, {kDeadLine, kDeadLine, kDeadLine, good}}) {
        service.world()->apiLines = listed;
        expectLaunchToFail(kNoLine);
    }
    // Here the configured lines themselves are dead, so the launch fails before the service can
    // name others.
    app.settings.lines = {kDeadLine, kDeadLine};
    expectLaunchToFail(kNoLine);
    app.screenshot("launch-failure");
    EXPECT_EQ(service.count(kRegistration), 0);
}

TEST_F(Launch, SaysSoWhenTheRegistrationFails)
{
    for (const Fault &fault :
         {Fault::refuse(500, "维护中"), Fault::drop(), Fault::garble(Garble::Undecryptable),
          Fault::garble(Garble::WrongShape), Fault::garble(Garble::Null)}) {
        service.faults().once(kRegistration, fault);
        expectLaunchToFail(kNotRegistered);
        // A failed registration must not leave a token, or the next launch would take the device
        // for registered.
        EXPECT_EQ(app.services().session.tokenBlob(), std::nullopt);
    }
}

TEST_F(Launch, ComesThroughMalformedAnswersThatItCanDoWithout)
{
    // A sound first launch leaves an account and the resources, so the launches below depend on
    // neither faulty answer.
    app.start();
    for (const Garble garble :
         {Garble::NotJson, Garble::WrongTypes, Garble::WrongShape, Garble::NullMembers, Garble::Huge}) {
        service.faults().always(kVersion, Fault::garble(garble));
        service.faults().always(kUserInfo, Fault::garble(garble));
        // The counts awaited below are then those of the coming launch alone.
        service.forgetRequests();
        app.launch();
        ASSERT_SOON(hasTabs() && service.count(kVersion) > 0 && service.count(kUserInfo) > 0);
        app.settle();
    }
}

TEST_F(Launch, UnreadableSecretsStopItBeforeANewAccountIsMade)
{
    app.start();
    const QString secrets = app.services().platform.folders.home + "/secrets.json";
    // The app is closed before its secrets are overwritten, so that the next launch reads the
    // damaged text.
    app.quit();
    ASSERT_TRUE(writeFile(secrets, "damaged"));
    expectLaunchToFail("无法读取账号信息，请解锁密钥环后重新打开APP.");
    // Still the one registration of the first launch: a second would have replaced an account that
    // may just be locked away.
    EXPECT_EQ(service.count(kRegistration), 1);
}

TEST_F(Launch, AnExpiredTokenIsRefreshedAndAFailedRefreshIsTold)
{
    const auto codeOfAnswer = [this] {
        std::optional<Answer> answer;
        app.services().session.refreshUserInfo(&app.window(),
                                               [&](const Answer &received) { answer = received; });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        return answer.value().code;
    };
    app.start();
    const auto expired = app.services().session.apiToken();
    service.faults().once(kUserInfo, Fault::refuse(401, "登录已过期"));
    // The caller still gets the 401. The token is renewed besides, so it is the next request that
    // succeeds.
    EXPECT_EQ(codeOfAnswer(), 401);
    ASSERT_SOON(app.services().session.apiToken() != expired);
    EXPECT_EQ(codeOfAnswer(), 200);

    service.faults().once(kUserInfo, Fault::refuse(401, "登录已过期"));
    // With the refresh dropped too, the user has to be told to sign in again.
    service.faults().once("/app/api/auth/refresh/token", Fault::drop());
    EXPECT_EQ(codeOfAnswer(), 401);
    ASSERT_SOON(app.toasted("token无法更新请重新登录", ToastKind::Error));
}

TEST_F(Launch, ASignOutOnTheLaunchScreenIsToldOnce)
{
    service.faults().once(kRegistration, Fault::refuse(403, "账号已在别处登录"));
    app.launch();
    ASSERT_SOON(app.shows(kSignedOut));
    app.settle();
    EXPECT_FALSE(app.toasted("设备注册失败，请重新打开APP.")) << "no toast lies over the alert's message";
    EXPECT_TRUE(app.shows("launchFailure")) << "the launch screen still says why it waits";
    app.screenshot("launch-signed-out");
    // The sign-out is announced a second time while its alert is open. A single tap then has to
    // clear the message, which it couldn't if a second alert lay beneath.
    emit app.services().session.kUserBeenKickedOutNotification();
    app.tap("确认");
    ASSERT_SOON(!app.shows(kSignedOut));
    EXPECT_FALSE(hasTabs());
}

} // namespace
} // namespace fenniq::test
