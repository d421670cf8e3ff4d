// How much longer than a window of the same fonts and pictures, in a program that links only Qt Quick, the
// app takes to show its tab bar.

#include "Bench.h"

#include "app/QVX_TabBarViewController.h"
#include "support/journey/Client.h"

#include <QQmlComponent>

namespace fenniq::bench {
namespace {

/// Arguments: the server line and the profile.
const Probe tabBar("tab-bar", [](const QStringList &arguments) {
    AppDelegate app({.lines = {arguments[0]}}, std::move(*Platform::create(arguments[1])));
    app.start();
    runUntilDrawn(app.window(), [&] {
        return qobject_cast<QVX_TabBarViewController *>(app.context().navigator.stack()->pages().value(0));
    });
    report();
});

const Benchmark launch("launch", [] {
    demo::DemoService service;
    test::Client firstRun(service);
    firstRun.start();
    const QString pictures = firstRun.services().platform.folders.launchResources();
    firstRun.quit();
    const auto [app, bare] = compare(
        15,
        [&] {
            return runProbe("tab-bar", {service.lines().first(), firstRun.profile()}).milliseconds;
        },
        [&] { return runReference("fenniq-bench-window", {pictures}).milliseconds; });
    return QList<Figure>{{"warm launch to the tab bar, against Qt Quick alone", app, bare, "ms", 2}};
});

} // namespace
} // namespace fenniq::bench
