/*
 * Paints four scenes, each from the back to the front: sky, clouds and ranges first, then what is
 * near. Sky and ranges go through still layers, while clouds, birds, waves, petals and balloons
 * are painted anew in each frame. All movement follows wave() and life(), so each scene ends where
 * it began. The helpers take positions in the canvas's units and colours from its light and
 * accent, which lets one scene serve several times of day.
 */
#include "demo-clips/scenes/Scenes.h"

#include <QPainterPath>

namespace fenniq::demo {
namespace {

/// Ranges that darken towards the viewer, with haze at their feet. `first` and `last` are out of six.
void ranges(Canvas &c, double top, int first, int last)
{
    // Each call makes one still layer. `near` depends on the range's number, not on `first`, so a
    // scene can split the ranges over two calls and put clouds between them.
    c.still([&] {
        for (int i = first; i <= last; ++i) {
            const double near = i / 5.0;
            const QColor crest =
                mix(mix(c.light.horizon, c.light.sky, 0.55 + near), c.light.land, 0.08 + near * 0.92);
            c.ridge(i, std::lerp(top, c.h * 0.9, std::pow(near, 1.25)), 36 + 16 * near, 0.75 - 0.7 * near,
                    crest, mix(crest, mix(c.light.horizon, c.light.sky, near), 0.55 - 0.5 * near));
        }
    });
}

// `turn` is a share of the 72 degrees between petals, so 0 to 1 covers every position. The petals
// reach 1.07 of the radius and overlap their neighbours.
void flower(Canvas &c, QPointF centre, double radius, double turn, const QColor &colour)
{
    for (int petal = 0; petal < 5; ++petal)
        c.disc(centre + QLineF::fromPolar(radius * 0.6, 72 * (petal + turn)).p2(), radius * 0.47, colour);
    c.disc(centre, radius * 0.2, mix(c.accent, 0xc2410c, 0.45));
}

/// Paints a bough with its twigs, and notes where they can carry flowers.
void bough(Canvas &c, int id, QLineF line, double width, QList<QPointF> &buds)
{
    QPainterPath wood(line.p1());
    wood.quadTo(line.center()
                    + QPointF(c.random(id, 30) - 0.5, c.random(id, 31) - 0.5) * line.length() * 0.35,
                line.p2());
    c.painter.strokePath(wood, QPen(mix(c.light.land, 0x2a1410, 0.6), width, Qt::SolidLine, Qt::RoundCap));
    // Only wood thinner than 10 flowers, which leaves out both main boughs, of 15 and 10.
    if (width < 10)
        buds << wood.pointAtPercent(0.5) << line.p2();
    // Each level has 0.64 of the width before it: 15, 9.6, 6.1, 3.9, 2.5, where it ends. Twigs are
    // numbered 2 * id and 2 * id + 1, so no two in a tree share random numbers; the ids 1 and 100
    // keep the two trees apart as well.
    for (int side = 0; side < (width > 2.6 ? 2 : 0); ++side) {
        const int twig = 2 * id + side;
        const double angle = line.angle() + (side ? 1 : -1) * (14 + 34 * c.random(twig, 32));
        const double length = line.length() * (0.62 + 0.24 * c.random(twig, 33));
        bough(c, twig, QLineF::fromPolar(length, angle).translated(line.p2()), width * 0.64, buds);
    }
}

// Drawn in units of the radius, with the centre of the envelope at the origin and the basket's
// bottom at 1.72. `haze` blends every solid colour with the sky and weakens the shadow, so that
// far balloons look pale.
void balloon(Canvas &c, QPointF centre, double radius, const QColor &colour, double haze)
{
    const auto hazy = [&](const QColor &plain) { return mix(plain, c.light.sky, haze); };
    // Half of the outline's width can be chosen while its height stays, so narrower envelopes over
    // wider ones make upright stripes in turns of the colour and cream.
    const auto envelope = [](double half) {
        QPainterPath path({-0.2 * half, 1.3});
        path.cubicTo(-0.5 * half, 0.85, -half, 0.55, -half, 0);
        path.arcTo(QRectF(-half, -1, 2 * half, 2), 180, -180);
        path.cubicTo(half, 0.55, 0.5 * half, 0.85, 0.2 * half, 1.3);
        return path;
    };
    c.painter.save();
    c.painter.translate(centre);
    c.painter.scale(radius, radius);
    for (const double side : {-1, 1})
        c.painter.fillRect(QRectF(side * 0.12 - 0.008, 1.3, 0.016, 0.24), hazy(c.light.land));
    c.painter.setBrush(hazy(0x5b3524));
    c.painter.drawRoundedRect(QRectF(-0.14, 1.52, 0.28, 0.2), 0.05, 0.05);
    bool coloured = true;
    for (const double half : {1.0, 0.82, 0.55, 0.2})
        c.painter.fillPath(envelope(half),
                           hazy(std::exchange(coloured, !coloured) ? colour : QColor(0xfff4e0)));
    QRadialGradient shade({-0.35, -0.3}, 1.7);
    shade.setStops({{0, faded(Qt::white, 0.15)},
                    {0.45, faded(c.light.land, 0.04)},
                    {1, faded(c.light.land, 0.55 - haze / 2)}});
    c.painter.fillPath(envelope(1), shade);
    c.glow({0, 1.34}, 0.3, faded(0xffd27a, 0.65 + 0.3 * c.wave(radius, 5)));
    c.painter.restore();
}

} // namespace

void hills(Canvas &c)
{
    const double horizon = c.h * 0.52;
    // The moon stands higher than the sun, which stays near the horizon.
    c.sky(horizon, {c.w * (0.35 + 0.3 * c.random(0, 40)), horizon - (c.light.night ? 170 : 78)}, 54);
    c.clouds(14, c.h * 0.14, horizon - 40);
    ranges(c, horizon, 0, 2);
    c.clouds(8, c.h * 0.6, c.h * 0.72);
    ranges(c, horizon, 3, 5);
    c.still([&] {
        // Trees alternate between the left and right edges and get shorter inwards, which leaves
        // the middle open.
        for (int i = 0; i < 9; ++i)
            c.pine({(i % 2 ? c.w - 15 * i : 13 * i), c.h * 0.97}, 130 + 110 * c.random(i, 41) - 6 * i,
                   c.light.land);
    });
    c.birds({c.w * 0.55, horizon * 0.55});
}

void sea(Canvas &c)
{
    const double horizon = c.h * 0.48;
    const QPointF sun(c.w * 0.56, horizon - (c.light.night ? 150 : 66));
    c.sky(horizon, sun, 44);
    c.clouds(12, c.h * 0.1, horizon - 20);
    c.birds({c.w * 0.35, horizon * 0.5});

    constexpr int swells = 11;
    // The power crowds the swells at the horizon: the second line is only 5 % of the way down to
    // the bottom edge, where the eleventh ends.
    const auto level = [&](int i) { return horizon + (c.h - horizon) * std::pow(double(i) / swells, 1.8); };
    for (int i = 0; i < swells; ++i) {
        const double near = double(i) / swells;
        const double length = 70 + 420 * near;
        const double height = 17 * near * near + 3 * near;
        const QColor water = mix(mix(c.light.horizon, c.light.sky, 0.45 + 2 * near),
                                 mix(c.light.zenith, c.light.land, 0.5), near * 1.1);
        // The two waves run in opposite directions, so crests change shape instead of just sliding
        // along.
        const auto surface = [&](double x) {
            return level(i)
                   + height
                         * (c.wave(x / length + c.random(i, 42))
                            + 0.35 * c.wave(c.random(i, 43) - 2.3 * x / length));
        };
        // Each swell reaches below the next one's line, so its troughs bare no gap.
        c.fillBelow(surface, level(i + 1) + 2 * height + 6,
                    vertical(level(i) - height, mix(water, c.light.horizon, 0.26), level(i + 1), water));
    }
    for (int i = 0; i < 190; ++i) {
        const double near = std::pow(c.random(i, 44), 1.7);
        // The sum of two random numbers gathers the glints under the sun, and the path widens from
        // 55 to 205 units to each side towards the viewer.
        const double aside = (c.random(i, 45) + c.random(i, 46) - 1) * (55 + 150 * near);
        const QPointF at(sun.x() + aside + 5 * c.wave(c.random(i, 47)),
                         horizon + 3 + near * (c.h - horizon) * 0.8);
        c.painter.setBrush(faded(c.light.sun, c.wave(c.random(i, 48), 2 + i % 2) * (0.9 - 0.6 * near)));
        c.painter.drawEllipse(at, (5 + 20 * near) * (0.5 + c.random(i, 49)), 0.8 + 1.2 * near);
    }

    // This transform is not undone, so the boat has to stay last. It sits on the second line, but
    // is painted after all swells so that none covers it.
    c.painter.translate(c.w * 0.25, level(2) + 2 * c.wave());
    c.painter.rotate(3 * c.wave(0.25));
    c.painter.setBrush(QColor(c.light.land));
    c.painter.drawPolygon(QPolygonF{{-24, -6}, {26, -6}, {17, 3}, {-18, 3}});
    c.painter.drawPolygon(QPolygonF{{1, -62}, {1, -9}, {23, -9}});
    c.painter.drawPolygon(QPolygonF{{-2, -52}, {-2, -9}, {-19, -9}});
}

void blossom(Canvas &c)
{
    c.sky(c.h * 0.75, {c.w * 0.62, c.h * 0.48}, c.light.night ? 80 : 46);
    c.clouds(8, c.h * 0.4, c.h * 0.68);
    ranges(c, c.h * 0.74, 0, 4);

    c.painter.save();
    // Sways everything up to restore() around the top left corner. The boughs start well outside
    // the picture, so their ends never show.
    c.painter.rotate(0.7 * c.wave());
    QList<QPointF> buds;
    bough(c, 1, {-90, c.h * 0.3, 20, c.h * 0.3 - 50}, 15, buds);
    bough(c, 100, {c.w + 70, c.h * 0.08, c.w - 15, c.h * 0.08 + 55}, 10, buds);
    // Two flowers for each bud, set up to 17 units aside. The sway depends on the place, so it
    // passes through the boughs like a breeze.
    for (int i = 0; i < 2 * buds.size(); ++i) {
        const QPointF at = buds[i / 2] + QPointF(c.random(i, 50) - 0.5, c.random(i, 51) - 0.5) * 34;
        flower(c, at + QPointF(1.5 * c.wave(at.x() / 300, 2), 0), 6 + 7 * c.random(i, 52), c.random(i, 53),
               mix(c.accent, Qt::white, 0.6 * c.random(i, 54)));
    }
    c.painter.restore();

    for (int i = 0; i < 60; ++i) {
        const auto [age, opacity] = c.life(i);
        const double size = 3.5 + 5 * c.random(i, 55);
        c.painter.save();
        // Larger petals count as nearer and go faster: one of size 8.5 travels 187 units aside and
        // 306 down, one of 3.5 only 77 and 126. Starting points reach beyond the left edge to make
        // up for the drift.
        c.painter.translate((c.random(i, 56) * 1.3 - 0.3) * c.w + 22 * size * age
                                + 14 * c.wave(c.random(i, 57), 2),
                            c.random(i, 58) * c.h * 0.85 + 36 * size * age);
        c.painter.rotate(360 * (age + c.random(i, 59)));
        c.painter.setBrush(faded(mix(c.accent, Qt::white, 0.3), 0.9 * opacity));
        c.painter.drawEllipse(QPointF(), size, size * (0.45 + 0.2 * c.wave(c.random(i, 60), 3)));
        c.painter.restore();
    }
}

void balloons(Canvas &c)
{
    c.sky(c.h * 0.68, {c.w * 0.28, c.h * 0.6}, 38);
    c.clouds(12, c.h * 0.15, c.h * 0.62);
    ranges(c, c.h * 0.69, 0, 5);
    c.clouds(8, c.h * 0.7, c.h * 0.8);

    // Sorted from small and far to large and near, since later balloons cover earlier ones. The
    // place in the list also sets the haze, from 0.5 down to 0, and the hue, where the last has
    // the accent's own.
    constexpr struct {
        double x, y, radius;
    } fleet[] = {{0.48, 0.58, 11}, {0.1, 0.47, 15}, {0.86, 0.14, 19},
                 {0.76, 0.54, 27}, {0.2, 0.23, 40}, {0.57, 0.33, 88}};
    for (int i = 0; const auto &[x, y, radius] : fleet) {
        const QColor colour =
            QColor::fromHsv((c.accent.hue() + 57 * (5 - i)) % 360, c.accent.saturation(), c.accent.value());
        // A quarter turn between the two waves makes a narrow ellipse. The largest balloon rises
        // and sinks by 16.6 units, the smallest by 5.6.
        const QPointF drift(c.wave(c.random(i, 61) + 0.25) * 0.5, c.wave(c.random(i, 61)));
        balloon(c, QPointF(x * c.w, y * c.h) + drift * (4 + radius / 7), radius, colour, 0.5 - 0.1 * i);
        ++i;
    }
}

} // namespace fenniq::demo
