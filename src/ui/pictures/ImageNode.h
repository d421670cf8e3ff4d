#pragma once

#include <QImage>
#include <QSGOpacityNode>

class QQuickWindow;
class QSGImageNode;

namespace fenniq {

/// Draws one image in a box, on any scene graph; the texture is made anew only when the image changes.
class ImageNode : public QSGOpacityNode {
public:
    /// A null image draws nothing. `mode` is read as in `PictureShape`.
    void show(QQuickWindow &window, const QImage &image, const QRectF &box, Qt::AspectRatioMode mode);

private:
    QSGImageNode *m_node = nullptr;
    qint64 m_imageKey = 0;
};

} // namespace fenniq
