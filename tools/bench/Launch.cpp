// How much longer than a window of the same fonts and pictures, in a program that links only Qt Quick, the
// app takes to show its tab bar.

#include "Bench.h"

#include "support/journey/Client.h"

namespace fenniq::bench {
namespace {

const Benchmark launch("launch", [] {
    demo::DemoService service;
    test::Client firstRun(service);
    firstRun.start();
    const QString pictures = firstRun.services().platform.folders.launchResources();
    firstRun.quit();
    const auto [app, bare] = compare(
        15,
        [&] {
            return runAppProbe("tab-bar", {service.lines().first(), firstRun.profile()}).milliseconds;
        },
        [&] { return runReference("fenniq-bench-window", {pictures}).milliseconds; });
    return QList<Figure>{{"warm launch to the tab bar, against Qt Quick alone", app, bare, "ms", 2}};
});

} // namespace
} // namespace fenniq::bench
