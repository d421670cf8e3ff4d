/*
 * Tests run the picture helpers on generated noise and check what comes out: sizes, byte counts,
 * formats and colours. Noise hardly compresses, so the byte limits really bind. The results are
 * decoded again with Qt or decodePicture, so a file that is small but broken fails too.
 */
#include "service/pictures/ImageTools.h"
#include "service/pictures/ImageCompress.h"
#include "service/pictures/PictureDecoder.h"
#include "service/pictures/QrCodes.h"

#include <QBuffer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace fenniq {
namespace {

QImage makeNoise(int side)
{
    QImage noise(side, side, QImage::Format_ARGB32);
    // The fixed seed gives the same picture on every run. ARGB32 rows have no padding, so side *
    // side values fill the image exactly.
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(noise.bits()), side * side);
    return noise;
}

TEST(ImageTools, AnUploadsJpegIsEncodedAgainOnceAtMostAndKeepsItsSize)
{
    const QImage noise = makeNoise(300);
    const QByteArray full = jpegDataUnderByteLimit(noise, std::numeric_limits<qsizetype>::max());
    EXPECT_EQ(jpegDataUnderByteLimit(noise, full.size() + 1), full);
    // Ten bytes can't hold any JPEG, yet a readable one of full dimensions is expected: here the
    // limit lowers the quality but is no promise.
    for (const qsizetype limit : {full.size() / 2, qsizetype(10)}) {
        const QByteArray again = jpegDataUnderByteLimit(noise, limit);
        EXPECT_LT(again.size(), full.size());
        EXPECT_EQ(QImage::fromData(again, "jpeg").size(), noise.size()) << limit;
    }
}

TEST(ImageTools, EvenNoiseEndsUnderTheByteLimit)
{
    const QImage noise = makeNoise(400);

    EXPECT_EQ(QImage::fromData(jpegDataShrunkToLimit(noise, 1 << 20)).size(), noise.size());
    const QByteArray small = jpegDataShrunkToLimit(noise, 5000);
    EXPECT_LE(small.size(), 5000);
    EXPECT_FALSE(QImage::fromData(small, "jpeg").isNull());
    // Unlike jpegDataUnderByteLimit, this one returns nothing rather than something over the
    // limit.
    EXPECT_TRUE(jpegDataShrunkToLimit(noise, 10).isEmpty());

    // A zero switches off that bound: 400 x 200 fitted to side 100 gives 100 x 50, whatever its
    // bytes. The last argument counts units of 1024 bytes.
    EXPECT_EQ(QImage::fromData(jpegDataFittingSide(noise.copy(0, 0, 400, 200), 100, 0)).size(),
              QSize(100, 50));
    EXPECT_LE(jpegDataFittingSide(noise, 0, 50).size(), 50 * 1024);
}

TEST(ImageCompress, EveryFormatEndsUnderTheLimitOrAsNothing)
{
    const QImage noise = makeNoise(120);
    QBuffer png;
    noise.save(&png, "png");
    for (const QByteArray &data : {png.data(), jpegDataUnderByteLimit(noise, 1 << 20),
                                   animatedGif(QList<AnimationFrame>(4, {noise, 50}))}) {
        EXPECT_EQ(ImageCompress::fitToByteLimit(data, data.size()), data);
        const QByteArray small = ImageCompress::fitToByteLimit(data, 5000);
        EXPECT_LE(small.size(), 5000);
        EXPECT_EQ(sniffFormat(small), sniffFormat(data));
        EXPECT_FALSE(decodePicture(small).isNull());
        EXPECT_TRUE(ImageCompress::fitToByteLimit(data, 10).isEmpty());
    }
    EXPECT_TRUE(ImageCompress::fitToByteLimit("no picture", 5).isEmpty());
}

TEST(ImageCompress, AThinnedGifKeepsItsPixelsAndMergesTheDelays)
{
    // Noise fills the table of codes several times over.
    const QImage noise =
        makeNoise(120).convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
    const QByteArray gif = animatedGif(QList<AnimationFrame>(40, {noise, 40}));
    EXPECT_EQ(decodePicture(gif).image().convertToFormat(QImage::Format_RGB32),
              noise.convertToFormat(QImage::Format_RGB32));

    const auto frames =
        decodePicture(ImageCompress::dropGifFrames(gif, ImageCompress::gifKeepStep(gif))).frames;
    // Seven frames of 40 fit a step of six: six full groups and a last one of four, 4 * 40 = 160
    // ms. A full group adds up to 240 ms, but 200 is expected of the first.
    ASSERT_EQ(frames.size(), 7);
    EXPECT_EQ(frames.first().delayMs, 200);
    EXPECT_EQ(frames.last().delayMs, 160);
}

TEST(QrCodes, WhatIsWrittenCanBeRead)
{
    for (const QString text : {"https://example.org/s?code=A1&x=%20", "身份卡：你好"})
        EXPECT_EQ(detectQRCode(makeQRCodeImage(text)), text);

    // The logo hides the modules in the middle, so reading this code relies on QR error
    // correction.
    const QImage withLogo = makeQRCodeImage("https://example.org", tinted(makeQRCodeImage("logo"), Qt::red));
    EXPECT_EQ(withLogo.pixelColor(withLogo.rect().center()), Qt::red);
    EXPECT_EQ(detectQRCode(withLogo), "https://example.org");

    EXPECT_TRUE(makeQRCodeImage("").isNull());
    // Lower-case letters need QR's byte mode, which holds at most 2953 of them.
    EXPECT_TRUE(makeQRCodeImage(QString(5000, 'x')).isNull());
    EXPECT_FALSE(detectQRCode(tinted(makeQRCodeImage("gone"), Qt::white)));
}

} // namespace
} // namespace fenniq
