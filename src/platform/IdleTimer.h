#pragma once

namespace fenniq {

/// The timer that dims and locks the screen when there has been no input for a while.
class IdleTimer {
public:
    virtual ~IdleTimer() = default;

    /// Keeps the screen awake until the app ends.
    virtual void switchOff() = 0;
};

} // namespace fenniq
