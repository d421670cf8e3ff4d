/*
 * Drives the nickname, gender and avatar pages by taps and typing against a demo service, then
 * compares what the service stored with what the client's user model holds. Faults are queued
 * before the tap that triggers the request they answer. The number of requests to the update path
 * tells a save that went out from one the page stopped itself. After a successful save the tests
 * wait for the page stack to shrink back to its root.
 */
#include "AccountJourney.h"

#include "core/Files.h"

namespace fenniq::test {
namespace {

constexpr auto kUpdate = "/app/api/user/update";

class Profile : public AccountJourney {
protected:
    // Whatever the avatar page depends on, such as vipDays or a fault on the preset list, is set
    // before this call.
    void openAvatars()
    {
        openAccount();
        app.tap("编辑资料");
        app.tap("点击更换头像");
    }

    // A single page left on the stack means both the edited page and the profile page under it
    // were popped.
    bool isBackAtTheTabs() { return app.navigator().stack()->pages().size() == 1; }
    QString avatar() { return service.world()->me().avatar; }

    static QImage photo()
    {
        QImage picture(200, 200, QImage::Format_RGB32);
        // A QImage made from a size has uninitialised pixels, so the fill gives the photo a
        // defined content.
        picture.fill(Qt::darkCyan);
        return picture;
    }
};

TEST_F(Profile, ANickOfUpToEightCharactersIsSaved)
{
    openAccount();
    app.tap("编辑资料");
    app.screenshot("profile");
    app.tap("名字");
    app.tap("保存"); // Unchanged.
    // Nine characters, one over the limit, submitted with the return key instead of the button.
    app.type("nickNameTf", "一二三四五六七八九");
    app.screenshot("nickname");
    app.press(Qt::Key_Return);
    EXPECT_TRUE(app.toasted("昵称不能超过8个字", ToastKind::Error));

    // Seven characters and a thumb with a skin tone. The thumb is two code points in four UTF-16
    // units, so QString::size() gives 11, yet the nick must pass as eight: the limit goes by
    // visible characters.
    const QString nick = "一二三四五六七👍🏽";
    app.type("nickNameTf", nick);
    app.tap("保存");
    ASSERT_SOON(isBackAtTheTabs() && app.shows(nick));
    // The one request is the last save; neither the unchanged nick nor the nine-character one was
    // sent.
    EXPECT_EQ(service.count(kUpdate), 1);
    // The whole body is compared, so a missing or an additional field fails as well.
    EXPECT_EQ(lastParameters(kUpdate),
              (QJsonObject{{"nick", nick}, {"gender", "3"}, {"live_code", "选择城市"}}));
}

TEST_F(Profile, TheGenderIsStoredOnlyOnceAccepted)
{
    openAccount();
    app.tap("编辑资料");
    // Only the first update is refused; the second choice below goes through.
    service.faults().once(kUpdate, demo::Fault::refuse(400, "不行"));
    app.tap("性别");
    app.tap("男");
    // With the request counted and the HUD gone the refusal has been handled, so the model is not
    // read too early.
    ASSERT_SOON(service.count(kUpdate) == 1 && !app.showsHud());
    EXPECT_EQ(app.services().userModel.user().gender, 3);
    EXPECT_TRUE(app.shows("选择性别"));

    app.tap("性别");
    app.tap("女");
    ASSERT_SOON(isBackAtTheTabs());
    EXPECT_EQ(service.world()->me().gender, 2);
    EXPECT_EQ(app.services().userModel.user().gender, 2);
}

TEST_F(Profile, ARecordWithoutANickSendsNoEmptyOne)
{
    openAccount();
    // The fault stays on for every later load too, so no answer can bring the nick back before the
    // gender is tapped.
    service.faults().always(kUserInfo, demo::Fault::data(QJsonObject{{"code", app.userCode()}}));
    pullToRefresh();
    ASSERT_SOON(app.shows("老湿"));
    app.tap("编辑资料");
    app.tap("性别");
    app.tap("男");
    EXPECT_TRUE(app.toasted("个人信息不完整，请稍后再试"));
    EXPECT_FALSE(app.showsHud());
}

TEST_F(Profile, APresetIsMarkedAndSavedAndAPhotoIsForMembers)
{
    openAvatars();
    app.tap("ownPhoto");
    EXPECT_TRUE(app.toasted("VIP用户才可以自定义头像", ToastKind::Warning));
    app.tap("保存"); // Nothing is chosen.

    app.tap("presetAvatar", 3);
    app.tap("presetAvatar", 0);
    // Two presets were tapped in turn; one mark means the second choice replaced the first.
    ASSERT_SOON(app.count("avatarMark") == 1);
    app.screenshot("avatars");
    app.tap("保存");
    ASSERT_SOON(isBackAtTheTabs() && app.services().userModel.user().avatar == avatar());
    EXPECT_EQ(service.count(kUpdate), 1);
    EXPECT_EQ(lastParameters(kUpdate)["avatar"], "avatars/1");
    EXPECT_FALSE(lastParameters(kUpdate).contains("live_code"));
}

TEST_F(Profile, OnlyAPresetOfTextsAloneCanBeChosen)
{
    // The entries have no fields, a number as group_url, and a number as order. Three entries give
    // two cells, and neither cell may be marked or saved.
    const QJsonArray presets{QJsonObject(), QJsonObject{{"full_url", "avatars/a.png"}, {"group_url", 5}},
                             QJsonObject{{"full_url", "avatars/b.png"}, {"group_url", "b"}, {"order", 2}}};
    service.faults().once("/app/api/user/default/avatars", demo::Fault::data(presets));
    openAvatars();
    ASSERT_SOON(app.count("presetAvatar") == 2);
    for (const int index : {0, 1})
        app.tap("presetAvatar", index);
    app.tap("保存");
    // Nothing visible is expected, so there is nothing to wait for; without settling, the zero
    // counts could be read before a late request.
    app.settle();
    EXPECT_EQ(app.count("avatarMark"), 0);
    EXPECT_EQ(service.count(kUpdate), 0);
}

TEST_F(Profile, AMemberUploadsAPhoto)
{
    service.world()->me().vipDays = 30;
    const QString before = avatar();
    openAvatars();
    ASSERT_TRUE(app.services().platform.album->save(photo()));

    // The refusal comes from the picture server, so the profile update that follows an upload must
    // not be sent.
    service.faults().once("/uploader.php", demo::Fault::refuse(400, "图片太大"));
    app.tap("ownPhoto");
    app.tap("从相册选择");
    app.tap("albumEntry");
    ASSERT_SOON(app.toasted("图片太大", ToastKind::Error) && !app.showsHud());
    EXPECT_EQ(service.count(kUpdate), 0);

    // Cleared so that the toasts counted below belong to the second attempt alone.
    app.toasts.clear();
    app.tap("ownPhoto");
    app.tap("从相册选择");
    app.tap("albumEntry");
    ASSERT_SOON(isBackAtTheTabs() && avatar() != before
                && app.services().userModel.user().avatar == avatar());
    EXPECT_EQ(app.toasts.count({ToastKind::Success, "上传成功"}), 1) << "The picture server's own word";
    app.screenshot("avatar-uploaded");
}

TEST_F(Profile, AMemberTakesAPhoto)
{
    service.world()->me().vipDays = 30;
    const QString before = avatar();
    app.camera.picture = photo();
    openAvatars();
    for (const char *name : {"ownPhoto", "拍照", "shutter", "使用照片"})
        app.tap(name);
    ASSERT_SOON(isBackAtTheTabs() && avatar() != before
                && app.services().userModel.user().avatar == avatar());
    // The camera must be released once the photo is used.
    EXPECT_EQ(app.camera.openSessions, 0);
}

TEST_F(Profile, NeitherAMissingCameraNorAFileThatIsNoPictureUploadsAnything)
{
    service.world()->me().vipDays = 30;
    app.camera.isPresent = false;
    openAvatars();
    // The name ends in .png, so the album lists it, but its bytes are no image.
    ASSERT_TRUE(writeFile(app.services().platform.folders.pictures + "/notes.png", "no picture"));
    app.tap("ownPhoto");
    app.tap("拍照");
    EXPECT_TRUE(app.toasted("没有可用的相机"));

    // The wait below accepts any toast, and the one about the camera would satisfy it at once.
    app.toasts.clear();
    app.tap("ownPhoto");
    app.tap("从相册选择");
    app.tap("albumEntry");
    ASSERT_SOON(!app.toasts.isEmpty() && !app.showsHud());
    EXPECT_EQ(service.count("/uploader.php"), 0);
}

} // namespace
} // namespace fenniq::test
