/*
 * Turns decoded images into JPEG data under a size limit, and blurs, rounds or tints them for
 * display. The three JPEG functions share jpegData and differ in what they give up to meet the
 * limit: quality alone, quality and then size, or size first and then quality. The effects return
 * a new image of the same size, and work in premultiplied ARGB so that transparent pixels lend no
 * colour to their neighbours.
 */
#include "service/pictures/ImageTools.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>

namespace fenniq {
namespace {

QByteArray jpegData(const QImage &image, int quality)
{
    QBuffer buffer;
    return image.save(&buffer, "jpeg", quality) ? buffer.data() : QByteArray();
}

QImage canvas(QSize size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

/// Averages along the rows and writes them as columns, so that two calls blur both ways.
QImage boxBlurredAndTransposed(const QImage &image, int reach)
{
    // A running sum makes the cost independent of the reach. With reach 1 and a row of 10, 40, 70
    // the sum starts at 10 + 10 + 40 = 60, giving 20; then 70 enters and the repeated edge 10
    // leaves, giving 120 / 3 = 40.
    QImage result(image.size().transposed(), image.format());
    const int window = 2 * reach + 1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        const auto at = [&](int x, int channel) {
            // Positions beyond the row repeat its edge pixel, so borders do not darken. The factor
            // 4 needs a format of four bytes per pixel, which gaussianBlurred converts to
            // beforehand.
            return row[4 * std::clamp(x, 0, image.width() - 1) + channel];
        };
        for (int channel = 0; channel < 4; ++channel) {
            int sum = 0;
            for (int x = -reach; x <= reach; ++x)
                sum += at(x, channel);
            for (int x = 0; x < image.width(); ++x) {
                result.scanLine(x)[4 * y + channel] = uchar(sum / window);
                sum += at(x + reach + 1, channel) - at(x - reach, channel);
            }
        }
    }
    return result;
}

/// JPEG has no transparency.
QImage onWhite(const QImage &image)
{
    QImage opaque = canvas(image.size(), Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), image);
    return opaque;
}

} // namespace

QByteArray jpegDataShrunkToLimit(const QImage &image, qsizetype limit)
{
    if (image.isNull())
        return {};
    QImage opaque = onWhite(image);

    for (const int quality : {100, 85}) {
        if (const QByteArray data = jpegData(opaque, quality); data.size() <= limit)
            return data;
    }
    constexpr int smallestSide = 16;
    // A longer side of 100 is tried at 100, 70, 49, 34, 24 and 17 pixels, then given up at 12. A
    // picture that starts below 16 gets just the two tries above.
    while (std::max(opaque.width(), opaque.height()) >= smallestSide) {
        if (const QByteArray data = jpegData(opaque, 70); data.size() <= limit)
            return data;
        opaque = opaque.scaled(opaque.size() * 0.7, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return {};
}

QByteArray jpegDataUnderByteLimit(const QImage &image, qsizetype limit)
{
    if (image.isNull())
        return {};
    const QImage opaque = onWhite(image);
    QByteArray full = jpegData(opaque, 100);
    if (full.isEmpty() || full.size() < limit)
        return full;
    // With a limit of 500,000 bytes and a full size of 800,000 this encodes at quality 62.
    return jpegData(opaque, int(100 * double(limit) / double(full.size())));
}

QByteArray jpegDataFittingSide(const QImage &image, int maxSide, int maxKB)
{
    const auto orDefault = [](int limit) { return limit > 0 ? limit : 1024; };
    // Bounding the box by the picture's own size prevents enlarging: 4000 x 3000 with a limit of
    // 1024 becomes 1024 x 768, while 300 x 200 stays as it is.
    const QSize bounds = QSize(orDefault(maxSide), orDefault(maxSide)).boundedTo(image.size());
    const QImage fitted = image.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const auto fits = [limit = orDefault(maxKB) * qsizetype(1024)](const QByteArray &data) {
        return data.size() <= limit;
    };
    QByteArray data = jpegData(fitted, 70);
    if (data.isEmpty() || fits(data))
        return data;
    // In tenths, from 0.9 down to just above 0.1: nine encodings at most.
    for (int tenths = 9; tenths >= 1 && !data.isEmpty(); --tenths) {
        data = jpegData(fitted, tenths * 10);
        if (fits(data))
            break;
    }
    // The last try, at quality 10, is returned even when it is still above the limit.
    return data;
}

QImage gaussianBlurred(const QImage &image, qreal radius)
{
    if (image.isNull() || radius <= 0)
        return image;
    // A blur keeps no detail, so it is done on a small copy; three box passes come close to a Gaussian.
    const qreal shrink = std::max(1.0, radius / 3);
    QImage small = image
                       .scaled((image.size() / shrink).expandedTo({1, 1}), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Each pass transposes, so the number of passes must be even: six make three along each axis
    // and leave the picture upright.
    for (int pass = 0; pass < 6; ++pass)
        small = boxBlurredAndTransposed(small, qRound(radius / shrink));
    return small.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage rounded(const QImage &image, qreal radius)
{
    if (image.isNull() || radius <= 0)
        return image;
    radius = std::min(radius, std::min(image.width(), image.height()) / 2.0);
    QImage result = canvas(image.size(), Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The picture is the brush rather than being drawn through a clip, because the painter smooths
    // the edge of a filled shape.
    painter.setBrush(image);
    painter.drawRoundedRect(QRectF(result.rect()), radius, radius);
    return result;
}

QImage tinted(const QImage &image, const QColor &color)
{
    if (image.isNull())
        return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // SourceIn keeps the picture's alpha and replaces its colour: a half transparent pixel becomes
    // half of `color`, and an opaque picture a plain rectangle.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    return result;
}

} // namespace fenniq
