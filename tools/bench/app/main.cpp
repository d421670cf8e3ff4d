// fenniq-bench-app PROBE ARGUMENTS...: runs one of the launch probes for fenniq-bench. It links the app and
// nothing of the bench's own, such as the demo service and the test libraries, so that a launch pays only
// for what the app loads.

#include "Bench.h"

int main(int argc, char **argv)
{
    return fenniq::bench::runProgram(argc, argv, fenniq::bench::runProbeNamed);
}
