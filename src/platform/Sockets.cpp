/*
 * Sets TCP_NODELAY on the TCP sockets that the process has open at the time of the call, found
 * through /proc/self/fd.
 */
#include "platform/Sockets.h"

#include <netinet/in.h>
#include <netinet/tcp.h>

#include <charconv>
#include <filesystem>

namespace fenniq {

void disableSendDelay()
{
    constexpr int on = 1;
    std::error_code error;
    for (std::filesystem::directory_iterator file("/proc/self/fd", error), end; file != end;
         file.increment(error)) {
        const std::string name = file->path().filename();
        // Stays -1 if the name holds no number, and setsockopt then just fails.
        int descriptor = -1;
        std::from_chars(name.data(), name.data() + name.size(), descriptor);
        // Fails harmlessly on anything but a TCP socket.
        ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
}

} // namespace fenniq
