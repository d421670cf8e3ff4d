/*
 * Reads a picture's kind, number, caption and format out of its path, paints it and returns it
 * encoded. Nothing is stored, so every request paints anew.
 */
#include "demo-service/pictures/GeneratedPicture.h"

#include "core/Gif.h"
#include "demo-service/Wire.h"
#include "demo-service/pictures/Artwork.h"

#include <QBuffer>
#include <QRegularExpression>

namespace fenniq::demo {
namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QBuffer buffer;
    image.save(&buffer, format, qstrcmp(format, "png") == 0 ? -1 : 88);
    return buffer.data();
}

} // namespace

Reply generatedPicture(const QString &path)
{
    // Nine digits at most keep the number within an int. The optional part is the caption's UTF-8
    // bytes in hexadecimal: "-4869" reads "Hi".
    const QRegularExpression form(R"(^/pictures/(\w+)/(\d{1,9})(?:-([0-9a-f]+))?\.(png|jpg|webp|gif|ceb)$)");
    const QRegularExpressionMatch match = form.match(path);
    const auto paint = [&](double time) {
        const QString caption = QString::fromUtf8(QByteArray::fromHex(match.captured(3).toLatin1()));
        return artwork(match.captured(1), match.captured(2).toInt(), caption, time);
    };
    // A path that does not match leaves the captures empty, and the empty kind paints nothing, so
    // the one check below covers bad paths and unknown kinds alike.
    const QImage first = paint(0);
    if (first.isNull())
        return Reply::error(404);

    const QByteArray format = match.captured(4).toLatin1();
    if (format == "ceb")
        return Reply::bytes("application/octet-stream",
                            wire::encryptBytes(encoded(first, "jpg"), wire::imageKey));
    if (format == "gif") {
        constexpr int frameCount = 8;
        QList<AnimationFrame> frames;
        // Eight frames at half the size, at times 0, 0.125 and so on up to 0.875.
        for (int i = 0; i < frameCount; ++i)
            frames.append({paint(double(i) / frameCount)
                               .scaled(first.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                           200});
        return Reply::bytes("image/gif", animatedGif(frames));
    }
    return Reply::bytes("image/" + (format == "jpg" ? "jpeg" : format), encoded(first, format.constData()));
}

} // namespace fenniq::demo
