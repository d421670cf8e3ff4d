/*
 * Paints two scenes over one shared pine forest. Both callers hand forest() a ground colour and
 * then draw their particles over it, so the trees have to come first. Flakes take age and opacity
 * from c.life(), while fireflies sway and shine through c.wave(). In both, near scales size and
 * movement together, which gives the depth.
 */
#include "demo-clips/scenes/Scenes.h"

namespace fenniq::demo {
namespace {

/// Rows of pines that stand aside for a clearing as they come nearer.
void forest(Canvas &c, const QColor &ground)
{
    c.sky(c.h * 0.62, {c.w * 0.55, c.h * 0.27}, 40);
    c.clouds(7, c.h * 0.15, c.h * 0.45);
    c.still([&] {
        const QColor haze = mix(c.light.horizon, c.light.sky, 0.4);
        c.ridge(0, c.h * 0.52, 60, 1, mix(haze, ground, 0.25), c.light.horizon);
        for (int row = 0; row < 4; ++row) {
            // The steps between rows widen downwards: the bases lie at about 0.62, 0.67, 0.78 and
            // 0.94 of the height, while the pines grow from 70 to about 375.
            const double base = c.h * (0.62 + 0.035 * row * (row + 1) / 1.3);
            const double height = 70 * std::pow(1.75, row);
            const QColor colour = mix(haze, c.light.land, 0.25 + 0.25 * row);
            c.ridge(row + 1, base - 14, 9, 0, mix(haze, ground, 0.45 + 0.1 * row),
                    mix(ground, colour, 0.25 + 0.15 * row));
            for (int i = 0; i * height * 0.25 < c.w + height / 4; ++i) {
                const double x = (i + c.random(i, 70 + row) - 0.5) * height * 0.25;
                // The gap's half-width grows by 0.12 of the frame per row, so row 0 stays closed
                // and row 3 leaves 72 % of the width open.
                if (std::abs(x - c.w / 2) > c.w * 0.12 * row)
                    c.pine({x, base + 10 * c.random(i, 75)}, height * (0.7 + 0.5 * c.random(i, 80 + row)),
                           colour);
            }
        }
    });
}

} // namespace

void snowfall(Canvas &c)
{
    forest(c, mix(c.light.horizon, Qt::white, 0.6));
    for (int i = 0; i < 220; ++i) {
        const auto [age, opacity] = c.life(i);
        const double near = std::pow(c.random(i, 85), 3);
        // A flake with near 0 falls 130 units as age goes from 0 to 1, one with near 1 falls 460.
        const QPointF at(c.random(i, 86) * c.w + (5 + 14 * near) * c.wave(c.random(i, 87)) - 30 * age,
                         c.random(i, 88) * c.h + (age - 0.5) * (130 + 330 * near));
        c.glow(at, 2.6 + 8 * near, faded(c.accent, opacity * 0.9));
    }
}

void fireflies(Canvas &c)
{
    forest(c, mix(c.light.sky, c.light.land, 0.6));
    for (int i = 0; i < 70; ++i) {
        const double near = c.random(i, 85);
        const QPointF at(c.random(i, 86) * c.w + 26 * near * c.wave(c.random(i, 87)),
                         c.h * (0.4 + 0.55 * c.random(i, 88))
                             + 14 * near * c.wave(c.random(i, 89), 1 + i % 2));
        const double shine = 0.55 + 0.45 * c.wave(c.random(i, 90), 2);
        c.glow(at, 8 + 20 * near, faded(c.accent, 0.45 * shine));
        c.disc(at, 1 + 1.8 * near, faded(mix(c.accent, Qt::white, 0.5), shine));
    }
}

} // namespace fenniq::demo
