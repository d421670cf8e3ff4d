#include "Painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <array>
#include <cmath>
#include <vector>

namespace fenniq::pictures {
namespace {

constexpr int pixelsPerPoint = 3;
constexpr int outlineSize = 512;

/// "#RRGGBB" or "#AARRGGBB"; several joined by ">" make a gradient towards the bottom right.
QBrush brush(const QString &colours, const QRectF &bounds)
{
    const QStringList stops = colours.split('>');
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    for (qsizetype i = 0; i < stops.size(); ++i) {
        if (!QColor::isValidColorName(stops[i]))
            throw Error("not a colour: " + stops[i]);
        gradient.setColorAt(double(i) / double(std::max<qsizetype>(1, stops.size() - 1)), QColor(stops[i]));
    }
    return gradient;
}

QPainterPath outline(const QString &text, QFont font)
{
    font.setPixelSize(outlineSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, font, text);
    return path;
}

/// `image` blurred with a Gaussian of standard deviation `sigma` pixels, one direction after the other.
QImage blurred(const QImage &image, double sigma)
{
    if (sigma <= 0)
        return image;
    const int reach = int(std::ceil(3 * sigma));
    std::vector<double> weights(2 * reach + 1);
    double total = 0;
    for (int i = -reach; i <= reach; ++i) {
        weights[i + reach] = std::exp(-i * i / (2 * sigma * sigma));
        total += weights[i + reach];
    }
    for (double &weight : weights)
        weight /= total;

    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const bool across : {true, false}) {
        const QImage source = result;
        const int width = source.width();
        const int height = source.height();
        for (int y = 0; y < height; ++y) {
            auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
            for (int x = 0; x < width; ++x) {
                std::array<double, 4> sum{};
                for (int i = -reach; i <= reach; ++i) {
                    const int sx = across ? x + i : x;
                    const int sy = across ? y : y + i;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height)
                        continue;
                    const QRgb pixel = reinterpret_cast<const QRgb *>(source.constScanLine(sy))[sx];
                    const double weight = weights[i + reach];
                    sum[0] += qRed(pixel) * weight;
                    sum[1] += qGreen(pixel) * weight;
                    sum[2] += qBlue(pixel) * weight;
                    sum[3] += qAlpha(pixel) * weight;
                }
                line[x] = qRgba(qRound(sum[0]), qRound(sum[1]), qRound(sum[2]), qRound(sum[3]));
            }
        }
    }
    return result;
}

/// Scales `path` and moves its point `anchor` to `target`.
QPainterPath placed(const QPainterPath &path, QPointF anchor, double scale, QPointF target)
{
    return QTransform::fromTranslate(target.x(), target.y())
        .scale(scale, scale)
        .map(path.translated(-anchor));
}

} // namespace

Painter::Painter(const QString &iconNames, const QDir &drawings)
    : m_drawings(drawings)
{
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
    const auto number = [&](int index, double fallback) {
        return index < layer.arguments.size() ? layer.arguments[index].toDouble() : fallback;
    };
    const QString subject = layer.arguments.value(0);
    const QString colours = layer.arguments.value(1, "#FFFFFF");
    const double side = std::min(bounds.width(), bounds.height());
    const QPointF centre = bounds.center() + QPointF(number(3, 0), number(4, 0));

    if (layer.kind == "box") {
        const double inset = number(2, 0);
        painter.setBrush(brush(subject, bounds));
        painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), number(1, 0), number(1, 0));
    } else if (layer.kind == "shadow") {
        // A box's shadow, blurred over BLUR points as a layer's shadow radius spreads it: the radius is
        // twice the Gaussian's deviation.
        const double inset = number(2, 0);
        QImage shape(painter.device()->width(), painter.device()->height(),
                     QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        {
            QPainter shapePainter(&shape);
            shapePainter.setRenderHint(QPainter::Antialiasing);
            shapePainter.setPen(Qt::NoPen);
            shapePainter.setTransform(painter.transform());
            shapePainter.setBrush(brush(subject, bounds));
            shapePainter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), number(1, 0),
                                         number(1, 0));
        }
        painter.save();
        painter.resetTransform();
        painter.drawImage(0, 0, blurred(shape, number(3, 0) * pixelsPerPoint / 2));
        painter.restore();
    } else if (layer.kind == "disc") {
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
        painter.fillPath(path, brush(colours, path.boundingRect()));
    } else if (layer.kind == "text") {
        const QPainterPath words = outline(subject, QFont("Noto Sans CJK SC", -1, QFont::Bold));
        const QPainterPath path =
            placed(words, words.boundingRect().center(), number(2, side * 0.7) / outlineSize, centre);
        painter.fillPath(path, brush(colours, path.boundingRect()));
    } else if (layer.kind == "svg") {
        QSvgRenderer drawing(readFile(m_drawings.filePath(subject + ".svg")));
        if (!drawing.isValid())
            throw Error(subject + ".svg is not a valid drawing");
        QRectF target = bounds;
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
