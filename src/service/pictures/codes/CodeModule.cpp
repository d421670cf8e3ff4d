// The QR and bar codes through ZXing, in a module of its own that is loaded when the first code is drawn or
// read: the library and its relocations would otherwise be linked at every launch, before main, although
// the first pages draw no code.

#include "service/pictures/QrCodes.h"

#include <QPainter>

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

namespace fenniq {
namespace {

QImage drawCode(const QString &content, const QImage &logo)
{
    constexpr int correctionLevelH = 8;
    constexpr int marginModules = 2;
    constexpr int modulePixels = 5;

    ZXing::BitMatrix modules;
    try {
        modules = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                      .setEncoding(ZXing::CharacterSet::UTF8)
                      .setEccLevel(correctionLevelH)
                      .setMargin(marginModules)
                      .encode(content.toStdWString(), 0, 0);
    } catch (const std::exception &) {
        return {};
    }
    QImage image(modules.width(), modules.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, modules.get(x, y) ? Qt::black : Qt::white);
    }
    image = image.scaled(image.size() * modulePixels);
    const int side = image.width();
    QPainter(&image).drawImage(QRect(side * 3 / 8, side * 3 / 8, side / 4, side / 4), logo);
    return image;
}

std::optional<QString> readCode(const QImage &image, CodeTypes types)
{
    if (image.isNull())
        return {};
    // On white, because a code with a transparent ground would otherwise be black on black.
    QImage grey(image.size(), QImage::Format_Grayscale8);
    grey.fill(Qt::white);
    QPainter(&grey).drawImage(grey.rect(), image);

    using Format = ZXing::BarcodeFormat;
    ZXing::DecodeHints hints;
    hints.setFormats(types == CodeTypes::Qr ? Format::QRCode
                                            : Format::QRCode | Format::EAN13 | Format::Code128);
    const ZXing::Result result = ZXing::ReadBarcode(
        {grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine())},
        hints);
    if (!result.isValid())
        return {};
    return QString::fromStdString(result.text());
}

} // namespace
} // namespace fenniq

extern "C" Q_DECL_EXPORT void fenniqDrawCode(const QString *content, const QImage *logo, QImage *code)
{
    *code = fenniq::drawCode(*content, *logo);
}

extern "C" Q_DECL_EXPORT bool fenniqReadCode(const QImage *image, fenniq::CodeTypes types, QString *text)
{
    const std::optional<QString> found = fenniq::readCode(*image, types);
    if (found)
        *text = *found;
    return found.has_value();
}
