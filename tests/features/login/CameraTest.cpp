#include "LoginJourney.h"

#include "features/login/ScanViewController.h"
#include "service/pictures/QrCodes.h"
#include "ui/camera/PhotoCamera.h"

#include <QPainter>

namespace fenniq::test {
namespace {

using testing::ElementsAre;
using CameraPages = LoginJourney;

/// The EAN-13 bar code 5901234123457.
QImage barCode()
{
    const QByteArray modules =
        "10100010110100111011001100100110111101001110101010110011011011001000010101110010011101000100101";
    QImage image(400, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < modules.size(); ++i)
        painter.fillRect(56 + 3 * i, 0, 3, 120, modules[i] == '1' ? Qt::black : Qt::white);
    return image;
}

TEST_F(CameraPages, TheScannerHandsBackOneCodeAndCloses)
{
    app.start();
    QStringList scanned;
    const route::Scanner scanner{[&](const QString &text) { scanned.append(text); }};

    app.navigator().present(scanner);
    ASSERT_SOON(app.camera.frames > 0);
    app.screenshot("scanner");
    app.tap("back");
    EXPECT_EQ(app.camera.openSessions, 0);

    app.navigator().present(scanner);
    pickFromAlbum(makeQRCodeImage("相册里的码"));
    ASSERT_SOON(!app.navigator().find<ScanViewController>());

    app.camera.picture = barCode();
    app.navigator().present(scanner);
    ASSERT_SOON(!app.navigator().find<ScanViewController>());
    EXPECT_THAT(scanned, ElementsAre("相册里的码", "5901234123457"));
}

TEST_F(CameraPages, WithoutACameraTheScannerReadsFromTheAlbum)
{
    app.start();
    app.camera.isPresent = false;
    QStringList scanned;
    app.navigator().present(route::Scanner{[&](const QString &text) { scanned.append(text); }});
    EXPECT_TRUE(app.shows("未找到相机"));
    app.screenshot("scanner-without-camera");
    pickFromAlbum(makeQRCodeImage("相册里的码"), "从相册选择");
    ASSERT_SOON(!app.navigator().find<ScanViewController>());
    EXPECT_THAT(scanned, ElementsAre("相册里的码"));
}

TEST_F(CameraPages, APhotoIsTheFrameThatWasShownWhenItWasKept)
{
    app.start();
    QImage kept;
    presentCamera(*app.navigator().top(), [&](const QImage &photo) { kept = photo; });
    app.tap("shutter");
    EXPECT_EQ(app.camera.openSessions, 0);

    const QImage second = app.camera.picture = makeQRCodeImage("second");
    app.tap("重拍");
    app.screenshot("camera");
    app.tap("shutter");
    app.camera.picture = barCode();
    app.tap("使用照片");
    EXPECT_EQ(kept, second);
}

} // namespace
} // namespace fenniq::test
