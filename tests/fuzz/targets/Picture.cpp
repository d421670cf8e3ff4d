// The input is a ".ceb" body. It is also a plain picture, followed by a byte that picks how it is shown.

#include "core/Cipher.h"
#include "core/Settings.h"
#include "fuzz/Fuzzer.h"
#include "service/pictures/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <openssl/evp.h>

namespace fenniq::fuzz {
namespace {

const QString kKey = Settings().imageKey;

const PictureShape kShapes[] = {
    {},
    {.size = {24, 24}, .radius = 12},
    {.size = {3, 2}},
    {.size = {40, 30}, .mode = Qt::KeepAspectRatio},
    {.size = {20, 50}, .mode = Qt::IgnoreAspectRatio, .tint = Qt::red},
    {.size = {30, 0}},
    {.size = {0, 30}, .radius = 4},
    {.size = {32, 48}, .blur = 9},
};

/// As the picture server does it.
QByteArray encrypted(const QByteArray &plain)
{
    const auto bytes = [](const QByteArray &array) { return reinterpret_cast<const uchar *>(array.data()); };
    QByteArray cipher(plain.size() / 16 * 16 + 16, 0);
    auto *target = reinterpret_cast<uchar *>(cipher.data());
    int written = 0;
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    REQUIRE(EVP_EncryptInit(context, EVP_aes_128_ecb(), bytes(kKey.toUtf8()), nullptr)
            && EVP_EncryptUpdate(context, target, &written, bytes(plain), int(plain.size()))
            && EVP_EncryptFinal(context, target + written, &written));
    EVP_CIPHER_CTX_free(context);
    return cipher;
}

/// Large but allowed: decoding such pictures would take all of the run's time.
bool isTedious(QByteArray data)
{
    if (sniffFormat(data).isEmpty())
        return false;
    QBuffer buffer(&data);
    QImageReader reader(&buffer, sniffFormat(data));
    reader.setAutoDetectImageFormat(false);
    const qint64 pixels = qint64(reader.size().width()) * reader.size().height();
    return pixels > 200'000 && pixels <= 50'000'000;
}

QImage sample()
{
    QImage image(12, 7, QImage::Format_ARGB32);
    for (int index = 0; index < 12 * 7; ++index)
        image.setPixel(index % 12, index / 12, index * 0x03050709u);
    return image;
}

QByteArray encoded(const char *format, QImage::Format pixels, QImageIOHandler::Transformations turn = {})
{
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    writer.setTransformation(turn);
    REQUIRE(writer.write(sample().convertToFormat(pixels)));
    return buffer.data();
}

} // namespace

QByteArrayList seeds()
{
    const AnimationFrame frame{sample(), 50};
    const QByteArray pictures[] = {
        encoded("png", QImage::Format_ARGB32),
        encoded("png", QImage::Format_Indexed8),
        encoded("jpeg", QImage::Format_RGB32),
        encoded("jpeg", QImage::Format_Grayscale8, QImageIOHandler::TransformationRotate90),
        encoded("webp", QImage::Format_ARGB32),
        encoded("webp", QImage::Format_RGB32),
        animatedGif({frame}),
        animatedGif({frame, frame, frame}),
    };
    QByteArrayList seeds;
    for (const QByteArray &picture : pictures) {
        REQUIRE(!decodePicture(picture).isNull());
        for (size_t shape = 0; shape < std::size(kShapes); ++shape)
            seeds << picture + char(shape);
    }
    return seeds;
}

void check(const QByteArray &input)
{
    // Only one body decrypts to a given picture.
    if (const auto plain = AES128DecryptWidthKey(input, kKey))
        REQUIRE(encrypted(*plain) == input);
    if (input.isEmpty())
        return;

    const QByteArray data = input.chopped(1);
    const PictureShape &shape = kShapes[uchar(input.back()) % std::size(kShapes)];
    REQUIRE(AES128DecryptWidthKey(encrypted(data), kKey) == data);
    if (isTedious(data))
        return;

    const DecodedPicture picture = decodePicture(data, shape);
    for (const auto &[image, delayMs] : picture.frames) {
        REQUIRE(!image.isNull() && image.depth() == 32 && image.size() == picture.image().size());
        REQUIRE(shape.size.width() == 0 || image.width() <= shape.size.width());
        REQUIRE(shape.size.height() == 0 || image.height() <= shape.size.height());
        REQUIRE(!shape.size.isNull() || image.size() == picture.naturalSize);
        // An animation without pauses would keep the interface busy.
        REQUIRE(delayMs > 10);
    }
}

} // namespace fenniq::fuzz
