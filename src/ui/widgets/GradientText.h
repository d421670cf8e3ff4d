#pragma once

#include <QFont>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace fenniq {

/// One line of text filled with a gradient from top to bottom. It is painted, because the software scene
/// graph has no masks.
class GradientText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY changed)
    Q_PROPERTY(int alignment MEMBER m_alignment NOTIFY changed)
    Q_PROPERTY(QColor from MEMBER m_from NOTIFY changed)
    Q_PROPERTY(QColor to MEMBER m_to NOTIFY changed)

public:
    explicit GradientText(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    QString m_text;
    QFont m_font;
    int m_alignment = Qt::AlignLeft;
    QColor m_from;
    QColor m_to;
};

} // namespace fenniq
