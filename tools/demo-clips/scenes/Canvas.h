#pragma once

#include <QPainter>

#include <cmath>
#include <functional>
#include <numbers>

namespace fenniq::demo {

/// The colours of a time of day.
struct Light {
    QRgb zenith;
    QRgb sky;
    QRgb horizon;
    QRgb sun;
    QRgb land;
    bool night;
};

QColor mix(const QColor &from, const QColor &to, double share);
QColor faded(QColor colour, double opacity);
QLinearGradient vertical(double top, const QColor &upper, double bottom, const QColor &lower);

/// One frame in the making, with the strokes that the scenes share. Whatever the size of the picture, its
/// area is that of 720 x 720 units, so that things keep their proportions in every shape.
class Canvas {
public:
    struct Style {
        Light light;
        QColor accent;
        int seed;
    };
    /// Something that appears, drifts and fades once in a loop, each at its own moment.
    struct Life {
        double age; ///< From 0 to 1.
        double opacity;
    };

    Canvas(QImage &image, std::vector<QImage> &stills, const Style &style, double time);

    QPainter painter;
    const Light light;
    const QColor accent;
    const double w;
    const double h;

    /// A number from 0 to 1 that is the same in every frame.
    double random(int item, int aspect) const;
    /// Swings between -1 and 1, a whole number of times in a loop. The phase is in turns.
    double wave(double phase = 0, int times = 1) const;
    Life life(int item) const;

    /// Paints something that never moves only once for all frames.
    void still(const std::function<void()> &paint);

    void disc(QPointF centre, double radius, const QBrush &brush);
    void glow(QPointF centre, double radius, const QColor &colour, double flatten = 1);
    /// Fills everything below a curve, down to `bottom`.
    void fillBelow(const std::function<double(double x)> &curve, double bottom, const QBrush &brush);

    /// The gradient down to the horizon, with the sun or the moon if it has a radius, and stars at night.
    void sky(double horizon, QPointF sun = {}, double sunRadius = 0);
    void clouds(int count, double top, double bottom);
    void birds(QPointF around);
    /// A range of hills; `rough` from 0 (rolling) to 1 (peaks).
    void ridge(int layer, double base, double height, double rough, const QColor &crest, const QColor &foot);
    void pine(QPointF foot, double height, const QColor &colour);
    /// Mirrors what is painted above the shore into rippling water below it.
    void lake(double shore);

private:
    QImage &m_image;
    std::vector<QImage> &m_stills;
    size_t m_nextStill = 0;
    const int m_seed;
    const double m_time;
};

} // namespace fenniq::demo
