// What the shared components cost: scrolling a long list, and the browser engine before it is needed.

#include "Bench.h"

#include "support/journey/Client.h"
#include "ui/lists/ListModel.h"
#include "ui/lists/VideoTileRoles.h"

#include <QQmlComponent>

namespace fenniq::bench {
namespace {

// The delegate's fixed height of 120 is the row height that the scroll positions below are worked
// out with, so the two must change together. The list fills its parent, which is why a parent is
// handed over at creation.
constexpr char kList[] = R"(
    import QtQuick
    import Fenniq.Ui
    PagedListView {
        anchors.fill: parent
        delegate: VideoTile { width: 390; height: 120 }
    })";

/// The mean time of a frame, in milliseconds, while a list of that many rows scrolls through its middle.
double scrollingFrameTime(test::Client &app, const demo::Addresses &urls, int rows)
{
    // Covers and avatars repeat every 20 rows, so a list of 100 rows and one of 10,000 show the
    // same few pictures and differ in their length alone.
    QList<HomeVideoModel> videos;
    for (int row = 0; row < rows; ++row) {
        videos.append({.title = QString("示例视频 %1").arg(row),
                       .cover = urls.banner(row % 20),
                       .user = SimUserModel{.avatar = urls.avatar(row % 20)}});
    }
    // Declared before the list, and so destroyed after it: the list holds a bare pointer to this
    // model.
    ListModel<HomeVideoModel> model(videoTileRoles());
    model.setItems(videos);

    QQmlComponent component(app.window().engine());
    component.setData(kList, {});
    const std::unique_ptr<QObject> list(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(app.window().rootObject())},
                                               {"model", QVariant::fromValue(&model)}}));
    if (!list)
        throw std::runtime_error(component.errorString().toStdString());
    const auto drawAt = [&](int y) {
        list->setProperty("contentY", y);
        QCoreApplication::processEvents();
        // Objects released with deleteLater() wait for a return to an event loop, which
        // processEvents() alone does not bring about. Without this line they would pile up from
        // frame to frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.grab();
    };

    constexpr int frames = 120;
    // The run covers 120 steps of 40 pixels, which is 4800 pixels or 40 rows, centred on the
    // middle row. With 100 rows it starts at (50 - 20) * 120 = 3600 and ends at 8400, from row 30
    // to row 70.
    const int start = (rows / 2 - 20) * 120;
    // Drawn before the timer starts, so that building the first screen of rows at this place is
    // not counted.
    drawAt(start);
    QElapsedTimer timer;
    timer.start();
    for (int frame = 1; frame <= frames; ++frame)
        drawAt(start + 40 * frame);
    return millisecondsOf(timer) / frames;
}

const Benchmark lists("lists", [] {
    demo::DemoService service;
    test::Client app(service);
    app.start();
    const demo::Addresses urls = service.world()->urls;
    scrollingFrameTime(app, urls, 100); // Fetches the pictures, for both alike.
    const auto [many, few] = compare(
        7, [&] { return scrollingFrameTime(app, urls, 10'000); },
        [&] { return scrollingFrameTime(app, urls, 100); });
    return QList<Figure>{{"scrolling frame, 10,000 rows against 100", many, few, "ms", 1.2}};
});

/// How much of the browser engine's libraries this process has mapped.
double engineMegabytes()
{
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        throw std::runtime_error("can't read the process's memory map");
    double bytes = 0;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("libQt6WebEngine")) {
            // A line begins with its address range in hexadecimal: 7f0000000000-7f0000200000 adds
            // 0x200000 bytes, or 2 MB. This is address space mapped, not memory resident, and it
            // is 0 while no such library is loaded.
            const QByteArrayList range = line.left(line.indexOf(' ')).split('-');
            bytes += double(range[1].toULongLong(nullptr, 16) - range[0].toULongLong(nullptr, 16));
        }
    }
    return bytes / (1 << 20);
}

const Probe webProbe("web", [](const QStringList &) {
    demo::DemoService service;
    test::Client app(service);
    app.start();
    const double before = engineMegabytes();
    app.navigator().push(route::Web{QUrl(app.services().appInfo.sys().app_url.value())});
    runUntil([&] { return app.shows("webBrowser"); });
    report({before, engineMegabytes()});
});

const Benchmark web("web", [] {
    const QList<double> mapped = runProbe("web").values;
    return QList<Figure>{
        {"browser engine mapped, at the tabs against on a page", mapped[0], mapped[1], "MB", 0}};
});

} // namespace
} // namespace fenniq::bench
