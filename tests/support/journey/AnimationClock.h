#pragma once

#include <QAbstractAnimation>
#include <QCoreApplication>

#include <chrono>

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

} // namespace fenniq::test
