// How much longer than a bare window the app takes to show its tab bar.

#include "Bench.h"

#include "app/QVX_TabBarViewController.h"
#include "support/journey/Client.h"

#include <QQmlComponent>

namespace fenniq::bench {
namespace {

void reportAtNextFrame(QQuickWindow &window)
{
    QObject::connect(&window, &QQuickWindow::frameSwapped, [] { report(); });
    window.update();
    runUntil([] { return false; });
}

const Probe bareWindow("bare-window", [](const QStringList &) {
    QQuickView window;
    QQmlComponent component(window.engine());
    component.setData(R"(
        import QtQuick
        Rectangle { width: 390; height: 844; Text { text: "首页"; font.family: "Noto Sans CJK SC" } })",
                      {});
    window.setContent({}, &component, component.create());
    window.show();
    reportAtNextFrame(window);
});

/// Arguments: the server line and the profile.
const Probe tabBar("tab-bar", [](const QStringList &arguments) {
    AppDelegate app({.lines = {arguments[0]}}, std::move(*Platform::create(arguments[1])));
    app.start();
    runUntil([&] { return app.context().navigator.find<QVX_TabBarViewController>(); });
    reportAtNextFrame(app.window());
});

const Benchmark launch("launch", [] {
    demo::DemoService service;
    test::Client firstRun(service);
    firstRun.start();
    firstRun.quit();
    const auto [app, bare] = compare(
        15,
        [&] {
            return runProbe("tab-bar", {service.lines().first(), firstRun.profile()}).milliseconds;
        },
        [] { return runProbe("bare-window").milliseconds; });
    return QList<Figure>{{"warm launch to the tab bar, against a bare window", app, bare, "ms", 1.5}};
});

} // namespace
} // namespace fenniq::bench
