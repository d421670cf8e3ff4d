/*
 * Rewrites PNG, JPEG, WebP and GIF data in its own format: decodePicture unpacks it, a step
 * changes its frames or quality, and encodeLike packs it again. fitToByteLimit ties the steps
 * together: a quality search for JPEG or dropped frames for GIF, then repeated scaling by
 * shrinkToMaxPixelSide until the bytes fit. Empty data from a failed step ends that loop.
 */
#include "service/pictures/ImageCompress.h"

#include "service/pictures/PictureDecoder.h"

#include <QBuffer>

#include <cmath>

namespace fenniq::ImageCompress {
namespace {

constexpr int kQualityRounds = 6;
constexpr int kLongestMergedDelayMs = 200;

QByteArray encodeLike(const QByteArray &original, const QList<AnimationFrame> &frames, int quality = -1)
{
    if (frames.isEmpty())
        return {};
    const QByteArray format = sniffFormat(original);
    if (format == "gif")
        return animatedGif(frames);
    QBuffer buffer;
    return frames.first().image.save(&buffer, format.constData(), quality) ? buffer.data() : QByteArray();
}

/// Searches for the quality that lands within a tenth below the limit.
QByteArray withFittingQuality(const QByteArray &jpeg, qsizetype limit)
{
    QByteArray tried;
    QByteArray fitting;
    qreal low = 0;
    qreal high = 1;
    // Bisects between 0 and 1. With a limit of 1000 bytes it tries 0.5, then 0.25 if that was too
    // big or 0.75 if it came out below 900, and stops early once a try lands in 900 to 1000.
    for (int round = 0; round < kQualityRounds && fitting.size() < limit - limit / 10; ++round) {
        const qreal quality = (low + high) / 2;
        tried = reencodeWithQuality(jpeg, quality);
        (tried.size() > limit ? high : low) = quality;
        if (tried.size() <= limit)
            fitting = tried;
    }
    // When no round fitted, the last try is still too big, and fitToByteLimit goes on by shrinking
    // it.
    return fitting.isEmpty() ? tried : fitting;
}

int longerSide(const QByteArray &data)
{
    // The 1 x 1 box keeps the decoded frames tiny, as naturalSize is all that is needed.
    // Undecodable data gives -1, which makes fitToByteLimit end with nothing.
    const QSize size = decodePicture(data, {.size = {1, 1}}).naturalSize;
    return std::max(size.width(), size.height());
}

} // namespace

QByteArray fitToByteLimit(const QByteArray &data, qsizetype limit)
{
    if (data.size() <= limit)
        return data;
    const QByteArray format = sniffFormat(data);
    QByteArray working = format == "jpeg"  ? withFittingQuality(data, limit)
                         : format == "gif" ? dropGifFrames(data, gifKeepStep(data))
                                           : data;
    // Each round takes at least one pixel off, so it ends at the latest with nothing.
    while (!working.isEmpty() && working.size() > limit) {
        // File size goes roughly with the area, hence the root: 400 KB against a limit of 100 KB
        // halves both sides.
        const qreal share = std::sqrt(qreal(std::max<qsizetype>(limit, 0)) / qreal(working.size()));
        working = shrinkToMaxPixelSide(working, longerSide(working) * share);
    }
    return working;
}

QByteArray shrinkToMaxPixelSide(const QByteArray &data, qreal side)
{
    if (side < 1)
        return {};
    if (side >= longerSide(data))
        return data;
    return encodeLike(data, decodePicture(data, {{int(side), int(side)}, Qt::KeepAspectRatio}).frames);
}

QByteArray reencodeWithQuality(const QByteArray &data, qreal quality)
{
    return encodeLike(data, decodePicture(data).frames.mid(0, 1), qRound(100 * quality));
}

QByteArray dropGifFrames(const QByteArray &data, qsizetype step)
{
    const QList<AnimationFrame> frames = decodePicture(data).frames;
    QList<AnimationFrame> kept;
    for (qsizetype index = 0; step > 0 && index < frames.size(); ++index) {
        if (index % step == 0)
            kept.append({frames[index].image});
        // Index 0 is kept at any positive step, so last() has a frame to add to.
        kept.last().delayMs = std::min(kept.last().delayMs + frames[index].delayMs, kLongestMergedDelayMs);
    }
    return encodeLike(data, kept);
}

qsizetype gifKeepStep(const QByteArray &data)
{
    const qsizetype count = decodePicture(data, {.size = {1, 1}}).frames.size();
    constexpr int thresholds[] = {2, 8, 20, 30, 40};
    // 25 frames reach 2, 8 and 20, so the step is 4 and dropGifFrames keeps 7 of them.
    return 1 + std::ranges::count_if(thresholds, [count](int threshold) { return count >= threshold; });
}

QByteArray convertColorConfig(const QByteArray &data, QImage::Format config)
{
    if (config == QImage::Format_Invalid)
        return data;
    const QImage converted = decodePicture(data).image().convertToFormat(config);
    return converted.isNull() ? QByteArray() : encodeLike(data, {{converted}});
}

} // namespace fenniq::ImageCompress
