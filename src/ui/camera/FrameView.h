#pragma once

#include "ui/camera/CameraFeed.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace fenniq {

/// Fills itself with the middle of a camera's latest frame: no cache, no fade.
class FrameView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenniq::CameraFeed *feed READ feed WRITE setFeed NOTIFY feedChanged)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    CameraFeed *feed() const { return m_feed; }
    void setFeed(CameraFeed *feed);
    void paint(QPainter *painter) override;

signals:
    void feedChanged();

private:
    QPointer<CameraFeed> m_feed;
};

} // namespace fenniq
