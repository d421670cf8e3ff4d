#pragma once

#include <QImage>

#include <chrono>

namespace fenniq::demo {

/// An endlessly looping GIF of frames of one size. Qt reads the format but does not write it.
QByteArray animatedGif(const QList<QImage> &frames, std::chrono::milliseconds frameTime);

} // namespace fenniq::demo
