#include "TextBalance.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace fenniq {
namespace {

struct Lines {
    int count = 0;
    int lastLength = 0; ///< Characters on the last line, apart from punctuation and blanks.
};

Lines layOut(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    Lines lines;
    QTextLine last;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        last = line;
        ++lines.count;
    }
    layout.endLayout();
    if (last.isValid()) {
        for (const QChar c : QStringView(text).mid(last.textStart(), last.textLength()))
            lines.lastLength += c.isLetterOrNumber() || c.isSymbol() ? 1 : 0;
    }
    return lines;
}

} // namespace

qreal TextBalance::slack(const QString &text, const QFont &font, qreal width)
{
    if (text.isEmpty() || width <= 0 || text.contains('\n'))
        return 0;
    const Lines full = layOut(text, font, width);
    if (full.count < 2 || full.lastLength > 1)
        return 0;
    // Narrow by half a character at a time, until a second character moves down. A paragraph that would take
    // another line, or lose more than a quarter of its width, is better left as it is.
    const qreal step = QFontMetricsF(font).horizontalAdvance(QChar(0x4E00)) / 2;
    for (int steps = 1; steps * step < width / 4; ++steps) {
        const qreal narrower = steps * step;
        const Lines trial = layOut(text, font, width - narrower);
        if (trial.count > full.count)
            return 0;
        if (trial.lastLength > 1)
            return narrower;
    }
    return 0;
}

} // namespace fenniq
