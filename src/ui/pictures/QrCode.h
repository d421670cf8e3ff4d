#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace fenniq {

/// The QR code of a text, on white. It is there in the first frame, so a grab never misses it.
class QrCode : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)

public:
    explicit QrCode(QQuickItem *parent = nullptr);

signals:
    void textChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    QString m_text;
    QImage m_code;
};

} // namespace fenniq
