// fenniq-bench-app PROBE ARGUMENTS...: runs one of the probes of the launches and of the playing feed for
// fenniq-bench. It links the app and nothing of the bench's own, such as the demo service and the test
// libraries, so that a launch, and the feed as it plays, pay only for what the app loads.

#include "Bench.h"

int main(int argc, char **argv)
{
    return fenniq::bench::runProgram(argc, argv, fenniq::bench::runProbeNamed);
}
