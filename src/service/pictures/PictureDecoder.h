#pragma once

#include "core/Gif.h"
#include "service/Limits.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace fenniq {

/// How a picture is to be shown, in device pixels. Everything is baked into the decoded frames, so that
/// drawing is a plain copy on any scene graph.
struct PictureShape {
    /// The box. A side of 0 follows the picture's proportions; with both 0 it keeps its own size.
    QSize size = {0, 0};
    /// `KeepAspectRatioByExpanding` crops to the box, `KeepAspectRatio` fits into it, the rest stretches.
    Qt::AspectRatioMode mode = Qt::KeepAspectRatioByExpanding;
    qreal radius = 0;
    qreal blur = 0;
    QColor tint = {};
    /// Whether the result is worth a place in the memory cache.
    bool keep = true;

    /// Equal for shapes that give the same pixels.
    QString key() const;
};

/// A still picture (one frame) or an animation; null when it could not be loaded.
struct DecodedPicture {
    QList<AnimationFrame> frames;
    /// The size in pixels before shaping.
    QSize naturalSize;

    bool isNull() const { return frames.isEmpty(); }
    QImage image() const { return frames.value(0).image; }
    qsizetype sizeInBytes() const { return frames.size() * image().sizeInBytes(); }
};

/// The largest picture file that is read or downloaded.
inline constexpr qint64 kMaxPictureBytes = limits::kPictureBytes;

/// "png", "jpeg", "gif", "webp" or nothing. Told by content alone, so that no other of Qt's decoders ever
/// sees data from outside.
QByteArray sniffFormat(const QByteArray &data);

/// Decodes PNG, JPEG, WebP or GIF data. Other formats and absurd dimensions give a null picture.
DecodedPicture decodePicture(const QByteArray &data, const PictureShape &shape = {});
DecodedPicture decodePictureFile(const QString &path, const PictureShape &shape = {});
/// The size in pixels that a picture file declares, read from its header alone; 0 x 0 for no picture. Only
/// the decoder of its format is asked: asked by its name, Qt would load every picture plugin to find one.
QSize pictureFileSize(const QString &path);
DecodedPicture shapePicture(const QImage &image, const PictureShape &shape);

} // namespace fenniq
