/*
 * Decodes picture data into frames that are already cropped, scaled, blurred, tinted and rounded
 * for display. The format is told from the first bytes and fixed for Qt's reader, then the
 * declared size is checked before any pixels are decoded. shownSize works out the size of the
 * frames, and shaped brings each frame to it. Images already in memory skip the decoding and go
 * through the same two functions in shapePicture.
 */
#include "service/pictures/PictureDecoder.h"

#include "service/pictures/ImageTools.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace fenniq {
namespace {

constexpr qint64 kMaxPixels = 50'000'000;
constexpr int kMaxShownSide = 8192;
/// An animation is cut short at whichever of these it reaches first.
constexpr qsizetype kMaxAnimationBytes = 128 << 20;
// Counts the pixels of the source, so that a long animation is cut short even when its shaped
// frames are tiny: at 1000 x 1000 it ends with frame 501.
constexpr qint64 kMaxAnimationPixels = 10 * kMaxPixels;

/// The size of the frames that a picture of `natural` size gets.
QSize shownSize(QSize natural, const PictureShape &shape)
{
    QSize box = shape.size;
    if (box.width() <= 0 && box.height() <= 0)
        return natural;
    const bool open = box.isEmpty();
    box =
        QSize(box.width() > 0 ? box.width() : kMaxShownSide, box.height() > 0 ? box.height() : kMaxShownSide)
            .boundedTo({kMaxShownSide, kMaxShownSide});
    // An open side was set to the maximum above, so fitting lets the other side decide: 800 x 600
    // in a box of 400 x 0 becomes 400 x 300.
    if (open || shape.mode == Qt::KeepAspectRatio)
        box = natural.scaled(box, Qt::KeepAspectRatio);
    // Fitting a very flat picture can round a side to 0: 8000 x 2 in 100 x 100 gives 100 x 0,
    // which becomes 100 x 1.
    return box.expandedTo({1, 1});
}

QImage shaped(QImage image, QSize size, const PictureShape &shape)
{
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    if (shape.mode == Qt::KeepAspectRatioByExpanding) {
        // The largest centred part with the proportions of the box: for a square box, 300 x 200 is
        // cut to 200 x 200 starting at x = 50.
        const QSize part = size.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
        image = image.copy((image.width() - part.width()) / 2, (image.height() - part.height()) / 2,
                           part.width(), part.height());
    }
    image = gaussianBlurred(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), shape.blur);
    // The corners come after the blur, which would otherwise smear them.
    return rounded(shape.tint.isValid() ? tinted(image, shape.tint) : image, shape.radius);
}

} // namespace

QString PictureShape::key() const
{
    // `keep` is left out because it does not change the pixels. A new member that does must be
    // added here, or the memory cache would mix up shapes.
    return QString::asprintf("%dx%d %d %g %g %x", size.width(), size.height(), int(mode), radius, blur,
                             tint.isValid() ? tint.rgba() : 1);
}

QByteArray sniffFormat(const QByteArray &data)
{
    if (data.startsWith("\x89PNG"))
        return "png";
    if (data.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (data.startsWith("GIF8"))
        return "gif";
    // Other kinds of files start with RIFF too, so the type at byte 8 must match as well.
    if (data.startsWith("RIFF") && data.mid(8, 4) == "WEBP")
        return "webp";
    return {};
}

DecodedPicture decodePicture(const QByteArray &data, const PictureShape &shape)
{
    const QByteArray format = sniffFormat(data);
    if (format.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const qint64 pixels = qint64(stored.width()) * stored.height();
    if (stored.isEmpty() || pixels > kMaxPixels)
        return {};

    DecodedPicture picture;
    // The reader gives the size as stored, before the turn that the file asks for: a photo stored
    // as 4000 x 3000 with a quarter turn shows as 3000 x 4000. The scaled size applies before the
    // turn, so it is transposed back below.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    picture.naturalSize = turned ? stored.transposed() : stored;
    QSize size = shownSize(picture.naturalSize, shape);
    // The smallest size with the picture's proportions that covers the box: 4000 x 3000 for 400 x
    // 400 needs 533 x 400, and shaped crops the rest.
    const QSize needed = picture.naturalSize.scaled(size, Qt::KeepAspectRatioByExpanding);
    const bool shrinks = needed.width() < picture.naturalSize.width();
    // The JPEG decoder skips most of its work when it is asked for fewer pixels.
    if (format == "jpeg" && shrinks)
        reader.setScaledSize(turned ? needed.transposed() : needed);
    // Enlarging every frame would only cost memory.
    const bool animated = reader.supportsAnimation() && reader.imageCount() > 1;
    // A 50 x 50 animation for a box of 200 x 100 gets frames of 50 x 25, left for the drawing to
    // enlarge. Round corners rule this out, as their radius is in pixels of the full box.
    if (animated && !shrinks && shape.radius <= 0)
        size = size.scaled(picture.naturalSize, Qt::KeepAspectRatio).expandedTo({1, 1});

    for (QImage frame; reader.read(&frame);) {
        // Qt understates the size of a GIF whose canvas dwarfs its first frame, which would undo the limits.
        if (qint64(frame.width()) * frame.height() > pixels)
            break;
        // Like browsers, take a delay of 10 ms or less for "unset".
        const int delay = reader.nextImageDelay();
        picture.frames.append({shaped(frame, size, shape), delay > 10 ? delay : 100});
        if (!animated || picture.sizeInBytes() > kMaxAnimationBytes
            || picture.frames.size() * pixels > kMaxAnimationPixels)
            break;
    }
    return picture;
}

DecodedPicture decodePictureFile(const QString &path, const PictureShape &shape)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureBytes)
        return {};
    return decodePicture(file.read(file.size()), shape);
}

QSize pictureFileSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {0, 0};
    // Peeking leaves the file at its start for the reader; 12 bytes reach to the end of the WebP
    // mark.
    const QByteArray format = sniffFormat(file.peek(12));
    if (format.isEmpty())
        return {0, 0};
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    // An unreadable header gives a size of -1 x -1, raised here to 0 x 0.
    return reader.size().expandedTo({0, 0});
}

DecodedPicture shapePicture(const QImage &image, const PictureShape &shape)
{
    if (image.isNull())
        return {};
    return {{{shaped(image, shownSize(image.size(), shape), shape)}}, image.size()};
}

} // namespace fenniq
