#pragma once

#include <QImage>

namespace fenniq {

/// One picture of an animation, and how long it stays.
struct AnimationFrame {
    QImage image;
    int delayMs = 0;
};

/// An endlessly looping GIF of at least one frame, all of one size. Qt reads the format but does not write
/// it.
QByteArray animatedGif(const QList<AnimationFrame> &frames);

} // namespace fenniq
