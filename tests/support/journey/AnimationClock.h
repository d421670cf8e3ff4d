#pragma once

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace fenniq::test {

/// While it lives, the app's animations move only when it is told to step, so that a test can look at each
/// step of one. Timers still run as ever.
class AnimationClock : public QAnimationDriver {
public:
    AnimationClock() { install(); }
    ~AnimationClock() override { uninstall(); }
    AnimationClock(const AnimationClock &) = delete;
    AnimationClock &operator=(const AnimationClock &) = delete;

    /// Moves every running animation on by `time`, as the next frame would.
    void step(std::chrono::milliseconds time)
    {
        QCoreApplication::processEvents(); // Animations that have just been started join in.
        m_time += time.count();
        advance();
    }
    qint64 elapsed() const override { return m_time; }

protected:
    void start() override
    {
        m_time = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_time = 0;
};

/// The share of the way that a curve of the views' animations has gone at a share of its time.
inline double alongCurve(QPointF first, QPointF second, double time)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(first, second, {1, 1});
    return curve.valueForProgress(std::clamp(time, 0.0, 1.0));
}
/// Slow at first, at full speed at the end.
inline double easedIn(double time)
{
    return alongCurve({0.42, 0}, {1, 1}, time);
}
/// Slow at both ends.
inline double easedInOut(double time)
{
    return alongCurve({0.42, 0}, {0.58, 1}, time);
}

/// How far the values `seen`, each at its time in milliseconds, stray at most from going from `from` to `to`
/// along `curve` in `duration` milliseconds. The animation may have started up to a frame before or after the
/// first of them, so the least stray of those starts counts.
inline double strayFrom(const QList<std::pair<double, double>> &seen, double (*curve)(double),
                        double duration, double from = 0, double to = 1)
{
    constexpr int kFrame = 16;
    double least = INFINITY;
    for (int shift = -kFrame; shift <= kFrame; ++shift) {
        double stray = 0;
        for (const auto &[time, value] : seen)
            stray =
                std::max(stray, std::abs(value - (from + (to - from) * curve((time + shift) / duration))));
        least = std::min(least, stray);
    }
    return least;
}

} // namespace fenniq::test
