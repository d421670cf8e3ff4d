#include "ui/camera/FrameView.h"

#include <QPainter>

namespace fenniq {

void FrameView::setFrame(const QImage &frame)
{
    m_frame = frame;
    update();
    emit frameChanged();
}

void FrameView::paint(QPainter *painter)
{
    QRectF target({}, QSizeF(m_frame.size()).scaled(size(), Qt::KeepAspectRatioByExpanding));
    target.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_frame);
}

} // namespace fenniq
