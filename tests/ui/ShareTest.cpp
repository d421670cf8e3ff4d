#include "service/pictures/QrCodes.h"
#include "support/journey/Drawing.h"
#include "support/journey/Journey.h"
#include "support/journey/Look.h"
#include "ui/alerts/QVX_KMAlert.h"
#include "ui/share/QVX_KQShareAlert.h"
#include "ui/share/QVX_ShareImgAlert.h"

namespace fenniq::test {
namespace {

constexpr QSize kPoster{390, 739};

class Sharing : public Journey {
protected:
    QFileInfoList album() const
    {
        return QDir(app.services().platform.folders.pictures).entryInfoList(QDir::Files);
    }
    SysModel configuration() const { return app.services().appInfo.sys(); }

    /// Reads the QR code of the album's only picture, and empties the album. The picture has one pixel to
    /// each point of what was saved, which is `points` large, whatever the screen's scale.
    std::optional<QString> takeSavedCode(QSize points)
    {
        EXPECT_TRUE(waitUntil([&] { return album().size() == 1; }));
        const QString path = album().value(0).filePath();
        const QImage picture(path);
        QFile::remove(path);
        EXPECT_EQ(picture.size(), points);
        return detectQRCode(picture);
    }
};

TEST_F(Sharing, ThePosterCarriesTheCurrentAccountsCode)
{
    app.start();
    app.navigator().push<QVX_BaseViewController>("Test/Widgets");
    app.tap("保存图片分享");
    QVX_ShareImgAlert::show(app.context());
    ASSERT_SOON(app.shows("用户邀请码：" + app.userCode()));
    EXPECT_EQ(takeSavedCode(kPoster), configuration().share_url.value());
    ASSERT_SOON(app.shows("分享图已保存") && !app.top<QVX_ShareImgAlert>());

    // Another account, a long address, and a background that never arrives.
    const QString address =
        "https://example.org/invitations/landing.html?channel=spring-campaign&code=OTHER1";
    app.services().appInfo.app_sysMsg->share_url = address;
    app.services().appInfo.app_sysMsg->share_bg = service.world()->urls.poster(5);
    app.services().userModel.edit([](UserInfoModel &user) { user.code = "OTHER1"; });
    service.faults().always("/pictures/*", demo::Fault::hold());
    app.tap("保存图片分享");
    ASSERT_SOON(app.shows("用户邀请码：OTHER1"));
    EXPECT_EQ(takeSavedCode(kPoster), address);

    // An account without a code is still an account: only a missing record asks for customer service.
    app.services().userModel.edit([](UserInfoModel &user) { user.code.clear(); });
    app.tap("保存图片分享");
    ASSERT_SOON(app.shows("用户邀请码："));
    EXPECT_FALSE(app.shows("用户邀请码：联系客服"));
    takeSavedCode(kPoster);
}

TEST_F(Sharing, AFailedSaveSaysSo)
{
    struct FullAlbum : Album {
        std::optional<QString> save(const QImage &, FileAccess) override { return {}; }
    };
    app.adjustPlatform = [](Platform &platform) { platform.album = std::make_unique<FullAlbum>(); };
    app.start();
    QVX_ShareImgAlert::show(app.context());
    ASSERT_SOON(app.toasted("分享图保存失败", ToastKind::Error));
    EXPECT_FALSE(app.showsHud());
}

TEST_F(Sharing, ThePopUpSavesItsCardRunsItsClosureOrCopiesTheText)
{
    app.start();
    bool askedForPoster = false;
    const auto open = [&] { QVX_KQShareAlert::show(app.context(), [&] { askedForPoster = true; }); };

    open();
    app.screenshot("share-popup");
    app.tap("保存图片");
    EXPECT_EQ(takeSavedCode({300, 400}), configuration().share_url.value());
    EXPECT_FALSE(askedForPoster);

    open();
    app.tap("生成海报");
    EXPECT_TRUE(askedForPoster);

    open();
    app.tap("复制链接");
    EXPECT_EQ(std::exchange(app.clipboard, {}), configuration().share_text.value());
    app.screenshot("share-dialog");
    app.tap("复制");
    EXPECT_EQ(app.clipboard, configuration().share_text.value());
}

class DrawnSharing : public Sharing {
protected:
    /// The album's only picture, as it reads back.
    QImage saved() const
    {
        EXPECT_TRUE(waitUntil([&] { return album().size() == 1; }));
        return QImage(album().value(0).filePath());
    }
};

TEST_F(DrawnSharing, TheCardKeepsItsClearCornersAndThePosterFillsItsRectangle)
{
    app.start();
    QVX_KQShareAlert::show(app.context());
    app.settle();
    EXPECT_TRUE(showsThroughCorners(app.grab(), app.item("card")));
    app.tap("保存图片");
    EXPECT_TRUE(hasClearCorners(saved()));
    QFile::remove(album().value(0).filePath());

    QVX_ShareImgAlert::show(app.context());
    EXPECT_TRUE(isOpaque(saved()));
}

TEST_F(DrawnSharing, TheCopyButtonSweepsFromPinkToTheSystemRed)
{
    app.start();
    QVX_KQShareAlert::show(app.context());
    app.settle();
    const QRectF button = look::frameInWindow(app.item("copyLink"));
    EXPECT_EQ(button.size(), QSizeF(100, 32));
    // Below the text, clear of the round ends.
    const QRectF band(button.left() + 4, button.top() + 25, button.width() - 8, 3);
    EXPECT_TRUE(look::holds(app, {look::gradient("复制链接 sweeps from rgb(241, 38, 98) to the system red",
                                                 band, QColor(241, 38, 98), QColor("#FF3B30"))}));
}

TEST_F(DrawnSharing, TheTwoButtonAlertIsOnTheDarkSweep)
{
    app.start();
    app.navigator().push<QVX_BaseViewController>("Test/Widgets");
    app.settle();
    QVX_KMAlert::show(app.navigator().top(),
                      {.title = "提示", .summary = "确定吗？", .leftTitle = "取消", .rightTitle = "确定"});
    const QRectF card = look::frameInWindow(app.item("dialogCard"));
    EXPECT_TRUE(
        look::holds(app, {look::gradient("the card runs from #470348 to #072A3C, left to right",
                                         QRectF(card.left() + 12, card.top() + 6, card.width() - 24, 4),
                                         QColor("#470348"), QColor("#072A3C"))}));
}

} // namespace
} // namespace fenniq::test
