#include "service/pictures/ImageTools.h"
#include "service/pictures/QrCodes.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace fenniq {
namespace {

TEST(ImageTools, EvenNoiseEndsUnderTheByteLimit)
{
    QImage noise(400, 400, QImage::Format_ARGB32);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(noise.bits()), 400 * 400);

    EXPECT_EQ(QImage::fromData(jpegDataUnderByteLimit(noise, 1 << 20)).size(), noise.size());
    const QByteArray small = jpegDataUnderByteLimit(noise, 5000);
    EXPECT_LE(small.size(), 5000);
    EXPECT_FALSE(QImage::fromData(small, "jpeg").isNull());
    EXPECT_TRUE(jpegDataUnderByteLimit(noise, 10).isEmpty());
}

TEST(QrCodes, WhatIsWrittenCanBeRead)
{
    for (const QString text : {"https://example.org/s?code=A1&x=%20", "身份卡：你好"})
        EXPECT_EQ(detectQRCode(makeQRCodeImage(text)), text);

    EXPECT_TRUE(makeQRCodeImage("").isNull());
    EXPECT_TRUE(makeQRCodeImage(QString(5000, 'x')).isNull());
    EXPECT_FALSE(detectQRCode(tinted(makeQRCodeImage("gone"), Qt::white)));
}

} // namespace
} // namespace fenniq
