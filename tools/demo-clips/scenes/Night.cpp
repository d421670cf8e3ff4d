/*
 * Paints four scenes from back to front. aurora(), city() and lanterns() start with the sky down
 * to a shore line, add what stands or floats above it and finish with c.lake() for the same shore,
 * so that value has to be shared by the whole scene. bokeh() has no shore and layers translucent
 * lenses over a gradient. What moves through c.wave() or c.life() is drawn outside c.still().
 */
#include "demo-clips/scenes/Scenes.h"

#include <QPainterPath>

namespace fenniq::demo {
namespace {

void farShore(Canvas &c, double shore, double height)
{
    c.still([&] {
        c.ridge(0, shore - height * 1.3, height, 1, mix(c.light.horizon, c.light.land, 0.45),
                mix(c.light.sky, c.light.land, 0.6));
        c.ridge(1, shore - height * 0.4, height * 0.3, 0.5, c.light.land, c.light.land);
        for (int i = 0; i < 26; ++i)
            c.pine({c.random(i, 100) * c.w, shore}, height * (0.6 + 0.5 * c.random(i, 101)), c.light.land);
    });
}

/// One curtain of the aurora: rays that stand on a slowly waving hem.
void curtain(Canvas &c, int id, double base, double slope, const QColor &colour)
{
    QImage ray(1, 64, QImage::Format_ARGB32_Premultiplied);
    const QColor top = QColor::fromHsv((colour.hue() + 95) % 360, 190, 255);
    for (int y = 0; y < 64; ++y) {
        const double low = y / 63.0;
        // Both ends of the ray reach zero: the power does it at the top (low 0), the last factor
        // at the hem (low 1). That factor stays at 1 until low passes 8/9, so the ray is strongest
        // just above the hem.
        ray.setPixelColor(
            0, y, faded(mix(top, colour, low * 1.4), std::pow(low, 2.2) * std::min(1.0, (1 - low) * 9)));
    }
    c.painter.save();
    c.painter.resetTransform(); // Whole pixel columns, so that the rays neither overlap nor leave gaps.
    c.painter.setCompositionMode(QPainter::CompositionMode_Plus);
    // With the transform reset, drawing happens in device pixels, while base, slope and the waves
    // are in canvas units. On a device twice as wide as c.w, column 200 is x = 100, and a hem at
    // 300 is drawn at 600.
    const double scale = c.painter.device()->width() / c.w;
    for (int column = 0; column < c.painter.device()->width(); column += 2) {
        const double x = column / scale;
        const double hem = base + slope * (x - c.w / 2) + 34 * c.wave(x / 410 + c.random(id, 102))
                           + 11 * c.wave(id * 0.3 - x / 150);
        const double streak =
            c.wave(x / 47 + id * 0.4, 2) * c.wave(-x / 113) + 0.35 * c.wave(x / 17 + id * 0.2, -2);
        const double height = (270 + 26 * streak + 50 * c.wave(x / 260)) * scale;
        c.painter.setOpacity(0.66 + 0.13 * streak + 0.2 * c.wave(c.random(id, 103) - x / 520));
        c.painter.drawImage(QRectF(column, hem * scale - height, 2, height), ray);
    }
    c.painter.restore();
}

/// Calls `visit` with every tower of one row of the skyline.
void towers(Canvas &c, int row, double shore, const std::function<void(int, QRectF)> &visit)
{
    double x = -10;
    // Numbers start at 0, 100 and 200, so rows share none as long as each has at most 100 towers.
    // The same arguments must give the same towers again, because city() walks row 0 a second time
    // to find the masts.
    for (int id = 100 * row; x < c.w; ++id) {
        // Widths grow in steps of 9, the pitch of the window columns: 28 holds three columns and
        // 37 holds four.
        const double width = 28 + 9 * std::floor(4 * c.random(id, 110));
        const double downtown = 1 - 1.1 * std::abs(x / c.w - 0.45);
        const double height = c.h * (0.05 + (0.33 - 0.08 * row) * downtown * (0.3 + 0.7 * c.random(id, 111)));
        visit(id, {x, shore - height, width, height});
        x += width + 4 * row * c.random(id, 112);
    }
}

void skyline(Canvas &c, int row, double shore)
{
    const QColor wall = mix(mix(c.light.sky, c.light.horizon, 0.3), c.light.land, 0.35 + 0.3 * row);
    towers(c, row, shore, [&](int id, QRectF tower) {
        const QBrush brush = vertical(tower.top(), wall, shore, mix(wall, c.light.horizon, 0.3 - 0.12 * row));
        c.painter.fillRect(tower, brush);
        // city() uses the same test, and the same 32 above the roof, for its mast lights, so
        // change them together.
        if (id % 3 == 0) {
            c.painter.fillRect(QRectF(tower.left() + 7, tower.top() - 9, tower.width() - 14, 10), brush);
            c.painter.fillRect(QRectF(tower.center().x() - 1, tower.top() - 32, 2, 24), brush);
        }
        const int across = int(tower.width() / 9);
        // A tower 37 wide and 100 high gets 4 columns and int(7.33) = 7 rows, or 28 window places.
        // One lower than 24 gets none.
        for (int i = 0; i < across * int(tower.height() / 12 - 1); ++i) {
            if (const double lit = c.random(id * 1000 + i, 113); lit > 0.5) {
                const QPointF at = tower.topLeft() + QPoint(3 + 9 * (i % across), 8 + 12 * (i / across));
                // Nearer rows shine brighter: at lit 0.75 a window gets 0.16 in row 0 and 0.6 in
                // row 2.
                c.painter.fillRect(QRectF(at, QSizeF(4, 5.5)), faded(i % 7 ? c.accent : QColor(0xffb3d9),
                                                                     (lit - 0.35) * (0.4 + 0.55 * row)));
            }
        }
    });
}

} // namespace

void aurora(Canvas &c)
{
    const double shore = c.h * 0.7;
    c.sky(shore);
    curtain(c, 0, c.h * 0.33, -0.3, c.accent.darker(130));
    curtain(c, 1, c.h * 0.49, 0.12, c.accent);
    farShore(c, shore, 52);
    c.lake(shore);
}

void bokeh(Canvas &c)
{
    c.still([&] {
        c.painter.fillRect(QRectF(0, 0, c.w + 1, c.h + 1), vertical(0, c.light.zenith, c.h, c.light.land));
        c.glow({c.w * 0.7, c.h * 0.35}, 560, faded(c.light.horizon, 0.55));
        c.glow({c.w * 0.2, c.h * 0.62}, 420, faded(c.accent, 0.3));
    });
    c.painter.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < 72; ++i) {
        const auto [age, opacity] = c.life(i);
        const double radius = 6 + 62 * std::pow(c.random(i, 120), 2.4);
        const double along = c.random(i, 121);
        const QPointF at(along * c.w + 20 * age,
                         c.h * (0.15 - 0.25 * along + 0.5 * (c.random(i, 122) + c.random(i, 123)))
                             - (20 + radius) * age);
        const QColor colour =
            QColor::fromHsv((c.accent.hue() + 325 + int(55 * c.random(i, 124))) % 360, 170, 255);
        // Larger lenses are fainter: the factor is 0.47 at radius 6 and 0.16 at radius 68, and
        // would turn negative beyond 100.
        const double strength = opacity * (0.5 - radius / 200);
        QRadialGradient lens(at, radius);
        lens.setStops(
            {{0, faded(colour, 0.75 * strength)}, {0.86, faded(colour, strength)}, {1, faded(colour, 0)}});
        c.disc(at, radius, lens);
    }
}

void city(Canvas &c)
{
    const double shore = c.h * 0.64;
    c.sky(shore, {c.w * 0.76, c.h * (c.light.night ? 0.19 : 0.42)}, 32);
    c.clouds(9, c.h * 0.1, c.h * 0.42);
    c.still([&] {
        for (int row = 0; row < 3; ++row)
            skyline(c, row, shore);
        c.glow({c.w / 2, shore}, c.w * 0.8, faded(c.accent, 0.3), 0.16);
        c.painter.fillRect(QRectF(0, shore - 7, c.w, 8), QColor(c.light.land));
    });
    towers(c, 0, shore, [&](int id, QRectF tower) {
        if (id % 3 == 0)
            c.glow({tower.center().x(), tower.top() - 32}, 7, faded(0xff5566, c.wave(c.random(id, 114), 2)));
    });
    for (int i = 0; i < 36; ++i) {
        const auto [age, opacity] = c.life(i);
        const bool leaving = i % 2;
        // Odd cars move right and even ones left, up to 110 units to either side of their spot, in
        // lanes 4 units apart.
        const QPointF car(c.random(i, 115) * c.w + (age - 0.5) * (leaving ? 220 : -220),
                          shore - (leaving ? 10 : 6));
        c.glow(car, 12, faded(leaving ? 0xff6a5c : 0xfff2cc, opacity), 0.3);
    }
    c.lake(shore);
}

void lanterns(Canvas &c)
{
    const double shore = c.h * 0.72;
    c.sky(shore);
    farShore(c, shore, 32);

    QPainterPath paper({-0.42, 0.75});
    paper.cubicTo(-0.6, 0.1, -0.95, -0.85, 0, -0.85);
    paper.cubicTo(0.95, -0.85, 0.6, 0.1, 0.42, 0.75);
    paper.quadTo(0, 0.9, -0.42, 0.75);
    constexpr int count = 90;
    for (int i = 0; i < count; ++i) {
        const auto [age, opacity] = c.life(i);
        // Sizes grow with i, so that larger lanterns cover smaller ones: 3 at i = 0, about 5.5 at
        // 45 and 35 at 89.
        const double size = 3 + 30 * std::pow(double(i) / count, 6) + 4.0 * i / count;
        // The shift comes before the scaling, so it is in canvas units; after it, the paper and
        // the glows are measured in lantern sizes. Saving and restoring keeps one lantern's
        // transform and opacity from reaching the next.
        c.painter.save();
        c.painter.translate(c.random(i, 130) * c.w + size * (age + 0.15 * c.wave(c.random(i, 131))),
                            (0.1 + 0.8 * c.random(i, 132)) * shore - (14 + 3 * size) * (age - 0.3));
        c.painter.scale(size, size);
        c.painter.rotate(5 * c.wave(c.random(i, 133)));
        c.painter.setOpacity(opacity);
        c.glow({0, 0.2}, 2.8, faded(c.accent, 0.36));
        c.painter.fillPath(paper,
                           vertical(-0.85, mix(c.accent, 0xd9381e, 0.6), 0.8, mix(c.accent, 0xfff2b3, 0.7)));
        c.glow({0, 0.6}, 0.5, faded(0xfffbe6, 0.8 + 0.2 * c.wave(c.random(i, 134), 9)));
        c.painter.restore();
    }
    c.lake(shore);
}

} // namespace fenniq::demo
