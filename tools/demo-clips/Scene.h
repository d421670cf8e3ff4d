#pragma once

#include <QImage>

#include <vector>

namespace fenniq::demo {

/// Paints the frames of one clip, in any size and shape.
class Scene {
public:
    /// Numbers beyond the last clip start over.
    Scene(int clip, QSize size)
        : m_clip(clip)
        , m_size(size)
    {
    }

    /// `time` runs from 0 to 1, where the picture is that of 0 again, so that the clip loops without a seam.
    QImage frame(double time = 0);

private:
    int m_clip;
    QSize m_size;
    std::vector<QImage> m_stills;
};

} // namespace fenniq::demo
