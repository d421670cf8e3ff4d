/*
 * Repaints whenever its feed has a new frame, and follows one feed at a time.
 */
#include "ui/camera/FrameView.h"

#include <QPainter>

namespace fenniq {

void FrameView::setFeed(CameraFeed *feed)
{
    if (m_feed)
        m_feed->disconnect(this);
    m_feed = feed;
    if (m_feed)
        connect(m_feed, &CameraFeed::frameChanged, this, [this] { update(); });
    emit feedChanged();
}

void FrameView::paint(QPainter *painter)
{
    const QImage frame = m_feed ? m_feed->frame() : QImage();
    // Covers the whole item: a 400x300 frame in a 200x200 item becomes about 267x200, losing some
    // 33 on either side.
    QRectF target({}, QSizeF(frame.size()).scaled(size(), Qt::KeepAspectRatioByExpanding));
    target.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, frame);
}

} // namespace fenniq
