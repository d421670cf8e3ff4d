/*
 * Exercises the settings page from the account page: phone binding, cache clearing, the version
 * check and the hidden diagnostics. The tests change the client's user record, its cache folder or
 * the demo service's state, then tap a row and check which page, toast, alert or size follows.
 */
#include "AccountJourney.h"

#include "core/Files.h"
#include "features/account/settings/QVX_SettingController.h"
#include "features/login/QVX_BindPhoneContoller.h"

namespace fenniq::test {
namespace {

class SettingsPage : public AccountJourney {
protected:
    void SetUp() override { openAccount(); }
};

TEST_F(SettingsPage, ThePhoneRowOpensUnlessANumberIsBound)
{
    app.tap("设置");
    app.tap("手机号绑定");
    EXPECT_TRUE(app.top<QVX_SettingController>());
    app.screenshot("settings");
    // The hidden diagnostics button at the right of the bar leaves the title in the middle.
    const QQuickItem *title = app.item("设置");
    EXPECT_NEAR(title->mapToScene(title->boundingRect().center()).x(), app.window().width() / 2.0, 1);

    // Dropping the user request keeps a reload from overwriting the local edits of bind_mobile
    // below.
    service.faults().always(kUserInfo, demo::Fault::drop());
    app.services().userModel.edit([](UserInfoModel &user) { user.bind_mobile.reset(); });
    app.tap("手机号绑定");
    EXPECT_TRUE(app.shows("未绑定"));
    EXPECT_TRUE(app.top<QVX_SettingController>()) << "A record without the field says nothing of a phone.";

    // An empty number, unlike an absent field, states that no phone is bound, so the row now opens
    // the binding page.
    app.services().userModel.edit([](UserInfoModel &user) { user.bind_mobile = ""; });
    app.tap("手机号绑定");
    ASSERT_SOON(app.top<QVX_BindPhoneContoller>());
}

TEST_F(SettingsPage, ClearingTheCacheSparesSnapshotsAndFollowsNoLink)
{
    const QString cache = app.services().platform.folders.cache;
    const QString outside = app.profile() + "/outside";
    // 8 << 20 bytes are 8 MB. Two blocks lie in the cache, one of them hidden, which makes the
    // 16MB expected below; following a link to the third would raise the sum.
    const QByteArray block(8 << 20, 'x');
    for (const QString &path : {cache + "/deep/er/file", cache + "/.hidden", outside + "/file"})
        ASSERT_TRUE(writeFile(path, block));
    ASSERT_TRUE(writeFile(cache + "/Snapshots/kept", "x"));
    // One link at the top and one in a nested folder, since sizing and deleting both have to stop
    // at links on each level.
    ASSERT_TRUE(QFile::link(outside, cache + "/link") && QFile::link(outside, cache + "/deep/link"));

    app.tap("设置");
    ASSERT_SOON(app.shows("16MB"));
    app.tap("清除缓存");
    app.tap("清除");
    ASSERT_SOON(app.shows("0MB"));
    EXPECT_TRUE(QFile::exists(cache + "/Snapshots/kept"));
    EXPECT_TRUE(QFile::exists(outside + "/file"));
    // QFile::exists follows links, but the target folder still stands, as the line above shows, so
    // false means the link itself is gone.
    EXPECT_FALSE(QFile::exists(cache + "/link"));
}

TEST_F(SettingsPage, TheVersionCheckOffersOnlyANewerOneAndKeepsTheHandshake)
{
    app.tap("设置");
    // Changed at the service only, so the client can learn it only from an answer it gets after
    // this point.
    service.world()->handshake = "next-handshake";
    app.tap("版本更新");
    ASSERT_SOON(app.toasted("您当前已是最新版本1.0.4", ToastKind::Success));
    EXPECT_EQ(app.services().session.currentHandshake(), "next-handshake");

    service.world()->offerUpdate(false, "2.0");
    service.world()->version["status"] = 0; // Not offered at launch, but here.
    app.tap("版本更新");
    ASSERT_SOON(app.navigator().alerts()->top());
}

TEST_F(SettingsPage, TheSixthQuickTapShowsTheDiagnostics)
{
    app.tap("设置");
    auto *page = app.top<QVX_SettingController>();
    // The HUD is checked before each click, the last time after five, so five clicks must not be
    // enough.
    for (int tap = 1; tap <= 6; ++tap) {
        EXPECT_FALSE(app.showsHud());
        // Called directly, so the clicks follow each other without delay.
        page->navClick();
    }
    ASSERT_SOON(app.shows("软件信息"));
    app.screenshot("diagnostics");
    app.tap("复制");
    // Only the start and the end of the text are compared; the network's value between them is
    // left open.
    EXPECT_TRUE(app.clipboard.startsWith("版本号:1.0.4\n\n渠道号:demo\n\n网络:"));
    EXPECT_TRUE(app.clipboard.endsWith("ip:127.0.0.1\n\n地址:本机\n\nHandshake:"
                                       + app.services().session.currentHandshake()));
    EXPECT_TRUE(app.toasted("已复制"));
}

} // namespace
} // namespace fenniq::test
