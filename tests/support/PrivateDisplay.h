#pragma once

#include <sys/types.h>

namespace fenniq::test {

/// An X server of the program's own, which ends with it.
class PrivateDisplay {
public:
    PrivateDisplay() = default;
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;
    ~PrivateDisplay();

    /// Starts the server and names it in DISPLAY. False, after saying why, if it does not come up.
    bool start();

private:
    pid_t m_server = 0;
};

} // namespace fenniq::test
