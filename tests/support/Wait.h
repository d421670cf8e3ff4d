#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace fenniq::test {

/// Long enough for a sanitized build on a busy machine. Only a failing test ever waits it out.
inline constexpr std::chrono::seconds kPatience{30};

/// Runs the event loop until `condition` holds; false if it never did.
[[nodiscard]] inline bool waitUntil(const std::function<bool()> &condition,
                                    std::chrono::milliseconds patience = kPatience)
{
    const QDeadlineTimer deadline(patience);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace fenniq::test

/// Waits for the condition to become true, and ends the test if it doesn't.
#define ASSERT_SOON(...)                                                                                     \
    ASSERT_TRUE(::fenniq::test::waitUntil([&] { return bool(__VA_ARGS__); }))                                \
        << "Never became true: " #__VA_ARGS__ "\n"
