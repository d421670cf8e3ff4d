#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace fenniq {

/// The JPEG of a picture, aimed at `limit` bytes but never scaled: at full quality when that is smaller than
/// `limit`, else encoded once more at the quality `limit` ÷ that size, whatever comes of it. Transparent
/// parts become white. Empty when the picture is null.
QByteArray jpegDataUnderByteLimit(const QImage &image, qsizetype limit);

/// JPEG data of at most `limit` bytes, for a file of ours: the quality is lowered first, then the size.
/// Transparent parts become white. Empty when the picture is null or cannot be made that small.
QByteArray jpegDataShrunkToLimit(const QImage &image, qsizetype limit);

/// JPEG data with no side above `maxSide`: at quality 0.7 when that is within `maxKB`, else from 0.9 down by
/// tenths until it is, or down to just above 0.1. A limit of 0 or less is 1024.
QByteArray jpegDataFittingSide(const QImage &image, int maxSide, int maxKB);

/// The picture blurred over about `radius` pixels, at its own size.
QImage gaussianBlurred(const QImage &image, qreal radius = 22);

/// The picture with anti-aliased round corners; half its side or more makes a square a disc.
QImage rounded(const QImage &image, qreal radius);

/// The picture's outline filled with one colour.
QImage tinted(const QImage &image, const QColor &color);

} // namespace fenniq
