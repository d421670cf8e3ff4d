#pragma once

#include <QImage>

/// Makes picture files smaller without changing their format. Each function gives empty data on failure.
namespace fenniq::ImageCompress {

/// At most `limit` bytes: a JPEG first loses quality and a GIF frames, then the picture shrinks.
QByteArray fitToByteLimit(const QByteArray &data, qsizetype limit);

/// With no side longer than `side` pixels, and all its frames.
QByteArray shrinkToMaxPixelSide(const QByteArray &data, qreal side);

/// The first frame, at a `quality` from 0 to 1.
QByteArray reencodeWithQuality(const QByteArray &data, qreal quality);

/// Every `step`th frame, each lasting as long as those it stands for, up to 0.2 seconds.
QByteArray dropGifFrames(const QByteArray &data, qsizetype step);

/// The step that suits the number of frames.
qsizetype gifKeepStep(const QByteArray &data);

/// The first frame, redrawn in another layout of pixels.
QByteArray convertColorConfig(const QByteArray &data, QImage::Format config);

} // namespace fenniq::ImageCompress
