#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace fenniq {

/// Fills itself with the middle of an image that changes many times a second: no cache, no fade.
class FrameView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage frame MEMBER m_frame WRITE setFrame NOTIFY frameChanged)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    void setFrame(const QImage &frame);
    void paint(QPainter *painter) override;

signals:
    void frameChanged();

private:
    QImage m_frame;
};

} // namespace fenniq
