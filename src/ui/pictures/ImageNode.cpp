/*
 * Holds one scene-graph image node, rebuilt only when the image's cache key changes, while the box
 * and mode are applied anew at each call.
 */
#include "ui/pictures/ImageNode.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace fenniq {
namespace {

/// The largest rectangle of the proportions of `size` in the middle of `box`, on whole units.
QRectF centredIn(const QRectF &box, QSizeF size)
{
    size.scale(box.size(), Qt::KeepAspectRatio);
    const QSizeF spare = box.size() - size;
    if (spare.width() < 1 && spare.height() < 1)
        return box;
    // A 100×50 image in a 200×200 box scales to 200×100, which leaves 0×100 to spare, so it starts
    // 50 units down.
    return {box.topLeft() + QPoint(int(spare.width() / 2), int(spare.height() / 2)), size};
}

} // namespace

void ImageNode::show(QQuickWindow &window, const QImage &image, const QRectF &box, Qt::AspectRatioMode mode)
{
    if (image.cacheKey() != m_imageKey) {
        m_imageKey = image.cacheKey();
        // Takes the old texture with it, as the node owns that.
        delete std::exchange(m_node, nullptr);
    }
    if (image.isNull())
        return;
    const bool fresh = !m_node;
    if (fresh) {
        m_node = window.createImageNode();
        m_node->setTexture(window.createTextureFromImage(image));
        m_node->setOwnsTexture(true);
        m_node->setFiltering(QSGTexture::Linear);
    }
    const QRectF whole = image.rect();
    m_node->setRect(mode == Qt::KeepAspectRatio ? centredIn(box, whole.size()) : box);
    // Cropping cuts the image instead of the box: the source is its middle part in the box's
    // proportions.
    m_node->setSourceRect(mode == Qt::KeepAspectRatioByExpanding ? centredIn(whole, box.size()) : whole);
    if (fresh)
        appendChildNode(m_node);
}

} // namespace fenniq
