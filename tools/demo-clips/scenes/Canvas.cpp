/*
 * Gives the scenes a canvas measured in units instead of pixels, with strokes for sky, clouds,
 * hills, trees and water. Motion comes from wave() and life(), which repeat after one loop, and
 * variety from random(), which depends on the clip's seed but not on the time. What stands still
 * is painted once into a layer by still() and copied into later frames. Strokes land on the
 * picture in the order of the calls, so scenes work from far to near.
 */
#include "demo-clips/scenes/Canvas.h"

#include <QPainterPath>

namespace fenniq::demo {
namespace {

using std::numbers::pi;

// 480 x 1040 pixels give 0.981, so that picture is about 489 x 1060 units; 960 x 540 gives exactly
// 1.
double pixelsPerUnit(const QImage &image)
{
    return std::sqrt(image.width() * image.height()) / 720;
}

// Starting a painter resets its state, so hints, pen and scale are set anew each time still()
// switches between a layer and the frame.
void begin(QPainter &painter, QImage &image)
{
    painter.begin(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.scale(pixelsPerUnit(image), pixelsPerUnit(image));
}

} // namespace

// The share is clamped, so callers may let it run past 0 or 1. The result is opaque, whatever the
// alpha of the two colours.
QColor mix(const QColor &from, const QColor &to, double share)
{
    const auto between = [&](int a, int b) { return int(std::lerp(a, b, std::clamp(share, 0.0, 1.0))); };
    return {between(from.red(), to.red()), between(from.green(), to.green()),
            between(from.blue(), to.blue())};
}

// Replaces the alpha instead of multiplying it. Opacities below 0 count as 0, which lets a scene
// pass a wave and have things vanish for half of each swing.
QColor faded(QColor colour, double opacity)
{
    colour.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

QLinearGradient vertical(double top, const QColor &upper, double bottom, const QColor &lower)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops({{0, upper}, {1, lower}});
    return gradient;
}

Canvas::Canvas(QImage &image, std::vector<QImage> &stills, const Style &style, double time)
    : light(style.light)
    , accent(style.accent)
    , w(image.width() / pixelsPerUnit(image))
    , h(image.height() / pixelsPerUnit(image))
    , m_image(image)
    , m_stills(stills)
    , m_seed(style.seed)
    , m_time(time)
{
    begin(painter, image);
}

// Hashes the three numbers, so the order of calls doesn't matter. `aspect` tells apart the uses
// for one item; two uses that share both numbers get the same value. The result stays below 1.
double Canvas::random(int item, int aspect) const
{
    // The seed is raised by one because all-zero bits would pass through the mixing below
    // unchanged.
    quint32 bits =
        quint32(item) * 0x9e3779b1U + quint32(aspect) * 0x85ebca77U + quint32(m_seed + 1) * 0xc2b2ae3dU;
    bits = (bits ^ bits >> 16) * 0x7feb352dU;
    bits = (bits ^ bits >> 15) * 0x846ca68bU;
    return (bits ^ bits >> 16) / 0x1p32;
}

// Only a whole `times` closes the loop. A phase of 0.25 starts at the top of the swing.
double Canvas::wave(double phase, int times) const
{
    return std::sin(2 * pi * (m_time * times + phase));
}

// Opacity is 0 at both ends of the age, which hides the jump back to the start, and full from
// about 0.21 to 0.79.
Canvas::Life Canvas::life(int item) const
{
    const double age = std::fmod(m_time + random(item, 99), 1);
    return {age, std::min(1.0, 1.6 * std::sin(pi * age))};
}

// Layers are told apart only by the order of the calls, so every frame must make the same calls in
// the same order, and `paint` must not depend on the time. Call it without a transform or an open
// save(): the first frame restarts the painter, which would lose them. It can't be nested either.
void Canvas::still(const std::function<void()> &paint)
{
    if (m_nextStill == m_stills.size()) {
        QImage &layer = m_stills.emplace_back(m_image.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        painter.end();
        begin(painter, layer);
        paint();
        painter.end();
        begin(painter, m_image);
    }
    // The layer already has the frame's size in pixels, so it is copied without scaling.
    painter.setWorldMatrixEnabled(false);
    painter.drawImage(0, 0, m_stills[m_nextStill++]);
    painter.setWorldMatrixEnabled(true);
}

void Canvas::disc(QPointF centre, double radius, const QBrush &brush)
{
    painter.setBrush(brush);
    painter.drawEllipse(centre, radius, radius);
}

// The falloff (1 - r²)³ leaves 0.26 of the opacity at 0.6 of the radius and none at the rim. The
// square's corners are therefore transparent, and its edges need no antialiasing.
void Canvas::glow(QPointF centre, double radius, const QColor &colour, double flatten)
{
    QRadialGradient gradient({0, 0}, radius);
    for (const double at : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0})
        gradient.setColorAt(at, faded(colour, colour.alphaF() * std::pow(1 - at * at, 3)));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(centre);
    painter.scale(1, flatten);
    painter.fillRect(QRectF(-radius, -radius, 2 * radius, 2 * radius), gradient);
    painter.restore();
}

void Canvas::fillBelow(const std::function<double(double)> &curve, double bottom, const QBrush &brush)
{
    // Runs past the right edge by up to 4 units, the step of the curve, so that no gap shows
    // there.
    QPolygonF outline{{w + 4, bottom}, {0, bottom}};
    for (int x = 0; x < w + 4; x += 4)
        outline.append({double(x), curve(x)});
    painter.setBrush(brush);
    painter.drawPolygon(outline);
}

void Canvas::sky(double horizon, QPointF sun, double sunRadius)
{
    still([&] {
        QLinearGradient gradient = vertical(0, light.zenith, horizon, light.horizon);
        gradient.setColorAt(0.58, light.sky);
        painter.fillRect(QRectF(0, 0, w + 1, h + 1), gradient);
        if (sunRadius > 0) {
            glow(sun, sunRadius * 8, faded(light.horizon, light.night ? 0.4 : 0.6));
            glow(sun, sunRadius * 2.8, faded(light.sun, light.night ? 0.35 : 0.7));
            disc(sun, sunRadius, QColor(light.sun));
        }
    });
    // Stars twinkle, so they stay out of the still layer. They dim towards the horizon, and the
    // fourth power keeps most of them small: 0.5 gives a radius of 0.68, where the largest is 1.9.
    for (int i = 0; i < (light.night ? 170 : 0); ++i) {
        const double height = random(i, 2);
        const double brightness = (1 - height) * (0.7 + 0.3 * wave(random(i, 3), 1 + i % 3));
        disc({random(i, 1) * w, height * horizon}, 0.6 + 1.3 * std::pow(random(i, 4), 4),
             faded(Qt::white, brightness));
    }
}

void Canvas::clouds(int count, double top, double bottom)
{
    const QColor colour = mix(light.horizon, light.sun, light.night ? 0.2 : 0.5);
    // Items from 200, and from 300 for birds, keep their moments apart from those of a scene's own
    // items.
    for (int i = 0; i < count; ++i) {
        const auto [age, opacity] = life(200 + i);
        glow({random(i, 5) * w + 46 * age, std::lerp(top, bottom, random(i, 6))}, 110 + 110 * random(i, 7),
             faded(colour, opacity * (light.night ? 0.16 : 0.34)), 0.09 + 0.07 * random(i, 8));
    }
}

void Canvas::birds(QPointF around)
{
    for (int i = 0; i < (light.night ? 0 : 7); ++i) {
        const auto [age, opacity] = life(300 + i);
        const QPointF body = around + QPointF(170 * (random(i, 9) + age - 1), 110 * random(i, 10) - 46 * age);
        const double span = 7 + 6 * random(i, 11);
        const double lift = span * (0.2 + 0.5 * wave(random(i, 12), 7));
        QPainterPath wings(body + QPointF(-span, -lift));
        wings.quadTo(body + QPointF(-span / 2, -lift / 2 - 4), body);
        wings.quadTo(body + QPointF(span / 2, -lift / 2 - 4), body + QPointF(span, -lift));
        painter.strokePath(wings, QPen(faded(light.land, 0.8 * opacity), 1.8, Qt::SolidLine, Qt::RoundCap));
    }
}

void Canvas::ridge(int layer, double base, double height, double rough, const QColor &crest,
                   const QColor &foot)
{
    // Adds five waves, each 2.13 times as dense and 0.4 times as high as the last. The asin()
    // turns a sine into straight slopes with sharp peaks. The heights add up to 1.65 at most, so a
    // crest rises no more than 1.1 * `height` above the base.
    const auto curve = [&](double x) {
        double rise = 0;
        for (int octave = 0; octave < 5; ++octave) {
            const double swell =
                std::sin(x / 105 * std::pow(2.13, octave) + 2 * pi * random(layer, 20 + octave));
            rise += std::lerp(swell, 1 - 2 * std::abs(std::asin(swell)) / (pi / 2), rough)
                    * std::pow(0.4, octave);
        }
        return base - height * rise / 1.5;
    };
    fillBelow(curve, h + 1, vertical(base - height, crest, base + 2 * height, foot));
}

void Canvas::pine(QPointF foot, double height, const QColor &colour)
{
    painter.fillRect(QRectF(foot.x() - height / 70, foot.y() - height / 4, height / 35, height / 4), colour);
    // Tiers are 0.095 of the height apart but at least 0.15 deep, so they overlap without gaps.
    for (int tier = 0; tier < 8; ++tier) {
        const QPointF tip = foot - QPointF(0, height * (1 - 0.095 * tier));
        const double reach = height * (0.055 + 0.024 * tier);
        const double drop = height * (0.15 + 0.01 * tier);
        QPainterPath bough(tip);
        bough.quadTo(tip + QPointF(reach * 0.3, drop * 0.7), tip + QPointF(reach, drop));
        bough.quadTo(tip + QPointF(0, drop * 0.9), tip + QPointF(-reach, drop));
        bough.quadTo(tip + QPointF(-reach * 0.3, drop * 0.7), tip);
        painter.fillPath(bough, colour);
    }
}

// Call it after everything that should be mirrored, and with a shore at least one pixel below the
// top. It works row by row in pixels, from a copy of what is painted so far.
void Canvas::lake(double shore)
{
    const double scale = pixelsPerUnit(m_image);
    const int first = int(shore * scale);
    const QImage above = m_image.copy(0, 0, m_image.width(), first);
    painter.setWorldMatrixEnabled(false);
    for (int row = first; row < m_image.height(); ++row) {
        const double depth = (row - first) / scale;
        const double ripple = wave(-std::sqrt(depth) * 1.5, 2) + 0.6 * wave(depth / 23, 3);
        const int shift = int(std::lround(ripple * (0.8 + depth / 60) * scale));
        // The mirror image is squeezed by 1.15: at scale 1 with a shore at 300 and no ripple, the
        // row 100 below it shows row 299 - 115 = 184. The clamp keeps ripples from reaching past
        // the shore or the top.
        const int mirrored = std::clamp(first - 1 - int((depth * 1.15 + ripple) * scale), 0, first - 1);
        for (const int x : {0, shift}) // Unshifted first, which fills the gap at the edge.
            painter.drawImage(x, row, above, 0, mirrored, above.width(), 1);
    }
    painter.setWorldMatrixEnabled(true);
    painter.fillRect(QRectF(0, first / scale, w + 1, h),
                     vertical(shore, faded(light.land, 0.25), h, faded(light.land, 0.8)));
}

} // namespace fenniq::demo
