/*
 * Paints a manifest entry by running its layers in order on one transparent image, so later layers
 * cover earlier ones. Coordinates are in points, and the painter's scale turns them into pixels.
 * Glyphs and text are first traced as large outlines, then shrunk and moved into place, while
 * boxes, discs and SVG drawings are drawn directly. A bad colour, glyph, drawing or layer kind
 * throws an Error and the image is lost.
 */
#include "Painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace fenniq::pictures {
namespace {

constexpr int pixelsPerPoint = 3;
// The pixel size at which letters are traced. Dividing the wanted size by it gives the scale: 24 /
// 512 for a glyph of 24 points.
constexpr int outlineSize = 512;

/// "#RRGGBB" or "#AARRGGBB"; several joined by ">" make a gradient towards the bottom right.
QBrush brush(const QString &colours, const QRectF &bounds)
{
    const QStringList stops = colours.split('>');
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    for (qsizetype i = 0; i < stops.size(); ++i) {
        if (!QColor::isValidColorName(stops[i]))
            throw Error("not a colour: " + stops[i]);
        // Stops are spread evenly, three colours at 0, 0.5 and 1. The lower bound of 1 avoids 0 /
        // 0 for a single colour, which then fills evenly.
        gradient.setColorAt(double(i) / double(std::max<qsizetype>(1, stops.size() - 1)), QColor(stops[i]));
    }
    return gradient;
}

QPainterPath outline(const QString &text, QFont font)
{
    font.setPixelSize(outlineSize);
    // Hinting would fit the outline to the pixel grid of the traced size, which is not the grid it
    // ends up on.
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    // Keeps overlapping contours filled; the default odd-even rule would cut holes where they
    // cross.
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, font, text);
    return path;
}

/// Scales `path` and moves its point `anchor` to `target`.
QPainterPath placed(const QPainterPath &path, QPointF anchor, double scale, QPointF target)
{
    // The steps apply from the last to the first: the anchor goes to the origin, then the path is
    // scaled, then moved. With anchor (256, -192), scale 24 / 512 and target (12, 12), the point
    // (512, -192) lands on (24, 12).
    return QTransform::fromTranslate(target.x(), target.y())
        .scale(scale, scale)
        .map(path.translated(-anchor));
}

} // namespace

Painter::Painter(const QString &iconNames, const QDir &drawings)
    : m_drawings(drawings)
{
    // Takes the icon's name and its code of exactly four digits from each rule, since a glyph is
    // kept as a single QChar. Icons with longer codes don't match and are later reported as
    // missing.
    static const QRegularExpression rule(R"(\.mdi-([\w-]+):+before\s*\{\s*content:\s*"\\(\w{4})\")");
    for (const auto &match : rule.globalMatch(QString::fromUtf8(readFile(iconNames))))
        m_glyphs.insert(match.captured(1), QChar(match.captured(2).toUShort(nullptr, 16)));
}

QImage Painter::paint(const Entry &entry) const
{
    QImage image(entry.size * pixelsPerPoint, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    for (const Layer &layer : entry.layers)
        paintLayer(painter, layer, QRectF({}, entry.size));
    return image;
}

void Painter::paintLayer(QPainter &painter, const Layer &layer, const QRectF &bounds) const
{
    // The fallback serves only for an argument that is absent; one that is present but not a
    // number counts as 0.
    const auto number = [&](int index, double fallback) {
        return index < layer.arguments.size() ? layer.arguments[index].toDouble() : fallback;
    };
    const QString subject = layer.arguments.value(0);
    // Used by glyph and text, as is `centre`. The other kinds give the second argument another
    // meaning and read their offsets from other positions.
    const QString colours = layer.arguments.value(1, "#FFFFFF");
    const double side = std::min(bounds.width(), bounds.height());
    const QPointF centre = bounds.center() + QPointF(number(3, 0), number(4, 0));

    if (layer.kind == "box") {
        const double inset = number(2, 0);
        painter.setBrush(brush(subject, bounds));
        // The arguments are colour, corner radius and inset. The gradient runs across the whole
        // picture, even when the box is inset.
        painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), number(1, 0), number(1, 0));
    } else if (layer.kind == "disc") {
        // The argument is the diameter, and by default the disc spans the shorter side.
        const double radius = number(1, side) / 2;
        painter.setBrush(brush(subject, bounds));
        painter.drawEllipse(bounds.center() + QPointF(number(2, 0), number(3, 0)), radius, radius);
    } else if (layer.kind == "glyph") {
        if (!m_glyphs.contains(subject))
            throw Error("the icon font has no glyph " + subject);
        // The font draws on a square that reaches an eighth below the baseline.
        const QPointF middle(outlineSize / 2.0, -outlineSize * 3 / 8.0);
        const QPainterPath path = placed(outline(m_glyphs[subject], QFont("Material Design Icons")), middle,
                                         number(2, side) / outlineSize, centre);
        // Here the gradient spans the glyph's own outline, so a small glyph still shows its full
        // range of colours.
        painter.fillPath(path, brush(colours, path.boundingRect()));
    } else if (layer.kind == "text") {
        const QPainterPath words = outline(subject, QFont("Noto Sans CJK SC", -1, QFont::Bold));
        // Centred by the ink of these words, not by the baseline. The third argument is the font
        // size, not the width: by default 28 points on a side of 40.
        const QPainterPath path =
            placed(words, words.boundingRect().center(), number(2, side * 0.7) / outlineSize, centre);
        painter.fillPath(path, brush(colours, path.boundingRect()));
    } else if (layer.kind == "svg") {
        QSvgRenderer drawing(readFile(m_drawings.filePath(subject + ".svg")));
        if (!drawing.isValid())
            throw Error(subject + ".svg is not a valid drawing");
        QRectF target = bounds;
        // With a width, the height follows from the view box: 48 by 24 at a width of 20 becomes 20
        // by 10. Without one, the drawing fills the whole picture.
        if (const double width = number(1, 0); width > 0) {
            target.setSize(drawing.viewBoxF().size() * width / drawing.viewBoxF().width());
            target.moveCenter(bounds.center() + QPointF(number(2, 0), number(3, 0)));
        }
        drawing.render(&painter, target);
    } else {
        throw Error("unknown layer " + layer.kind);
    }
}

} // namespace fenniq::pictures
