// fenniq-bench-app PROBE ARGUMENTS...: runs one of the launch probes for fenniq-bench. It links the app and
// nothing of the bench's own, such as the demo service and the test libraries, so that a launch pays only
// for what the app loads.

#include "Bench.h"

#include <stdexcept>

int main(int argc, char **argv)
{
    return fenniq::bench::runProgram(argc, argv, [](const QStringList &arguments) {
        const auto &probes = fenniq::bench::Probe::all();
        const auto probe = probes.find(arguments.value(0));
        if (probe == probes.end())
            throw std::runtime_error("no probe is called \"" + arguments.value(0).toStdString() + '"');
        probe->second(arguments.mid(1));
    });
}
