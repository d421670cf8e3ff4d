// The launches, measured in a program that holds the app alone.

#include "Bench.h"
#include "PlayingApp.h"

#include "app/QVX_TabBarViewController.h"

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

/// Arguments: the server line and the profile.
const Probe feedLaunch("feed-launch", [](const QStringList &arguments) {
    const PlayingApp app(arguments[0], arguments[1]);
    report();
});

} // namespace
} // namespace fenniq::bench
