#include "ui/widgets/GradientText.h"

#include <QPainter>

namespace fenniq {

GradientText::GradientText(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &GradientText::changed, this, [this] { update(); });
}

void GradientText::paint(QPainter *painter)
{
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setStops({{0.25, m_from}, {1, m_to}});
    painter->setPen(QPen(gradient, 0));
    painter->setFont(m_font);
    // One spare point, or rounding would elide a text that just fits.
    const QString shown = QFontMetricsF(m_font).elidedText(m_text, Qt::ElideRight, width() + 1);
    painter->drawText(boundingRect(), m_alignment | Qt::TextSingleLine, shown);
}

} // namespace fenniq
