#pragma once

// What a process measures of itself. The reference programs share it, as it needs only Qt Core.

#include <QFile>

#include <ctime>
#include <unistd.h>

namespace fenniq::bench {

inline double residentMegabytes()
{
    QFile status("/proc/self/statm");
    status.open(QIODevice::ReadOnly);
    return status.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The time that this process has spent on the processors, in seconds.
inline double processorSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

} // namespace fenniq::bench
