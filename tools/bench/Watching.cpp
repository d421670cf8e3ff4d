// What the feed costs beside a bare window that plays the same clips.

#include "BarePlayer.h"
#include "Bench.h"

#include "demo-service/endpoints/Feed.h"
#include "features/feed/home/QVX_HomeViewController.h"
#include "support/journey/Client.h"

#include <QTest>

using namespace std::chrono_literals;

namespace fenniq::bench {
namespace {

constexpr int kMp4Clip = 0;
constexpr int kHlsClip = 1;
constexpr int kOtherClip = 3;

/// Runs until `window` has drawn a frame for which `hasPicture` held.
void runUntilDrawn(QQuickWindow &window, const std::function<bool()> &hasPicture)
{
    bool due = false;
    bool drawn = false;
    const QObject listener;
    QObject::connect(&window, &QQuickWindow::afterAnimating, &listener, [&] { due = hasPicture(); });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &listener, [&] { drawn = drawn || due; });
    runUntil([&] { return drawn; });
}

void runFor(std::chrono::milliseconds time)
{
    bool over = false;
    QTimer::singleShot(time, Qt::PreciseTimer, [&] { over = true; });
    runUntil([&] { return over; });
}

struct BareWindow {
    BareWindow()
    {
        window.resize(AppDelegate::kWindowSize);
        player.emplace(window);
        window.show();
    }

    void play(const QString &address)
    {
        player->play(address);
        runUntilDrawn(window, [&] { return player->hasPicture(); });
    }

    QQuickWindow window;
    std::optional<BarePlayer> player;
};

/// The app, from its launch until the feed's first frame.
struct PlayingApp {
    PlayingApp(const QString &line, const QString &profile)
        : app({.lines = {line}}, std::move(*Platform::create(profile)))
    {
        app.start();
        runUntilDrawn(app.window(), [&] { return findPlayer() && player->hasPicture(); });
    }

    bool findPlayer()
    {
        const auto *root = app.context().navigator.stack()->pages().value(0);
        if (auto *home = root ? root->findChild<QVX_HomeViewController *>() : nullptr)
            player = home->pager()->player();
        return player;
    }

    void play(const QString &address)
    {
        player->playVideo(address);
        runUntilDrawn(app.window(), [&] { return player->hasPicture(); });
    }

    /// A flick of a tenth of a second, and the time until the next video plays in its place.
    void swipe()
    {
        QPoint finger(150, 500);
        QTest::mousePress(&app.window(), Qt::LeftButton, {}, finger);
        for (int step = 0; step < 6; ++step) {
            QTest::mouseMove(&app.window(), finger -= QPoint(0, 40));
            runFor(16ms);
        }
        const QString before = player->address();
        QTest::mouseRelease(&app.window(), Qt::LeftButton, {}, finger);
        runUntilDrawn(app.window(), [&] { return player->address() != before && player->hasPicture(); });
        runFor(150ms);
    }

    AppDelegate app;
    QVX_PlayerView *player = nullptr;
};

/// A service, and the profile of a user whom nothing but the feed greets.
struct Stage {
    Stage()
    {
        service.world()->newcomer.phone = "13800000000";
        service.world()->launchAdvert = {};
    }

    QString clip(int number) { return service.world()->urls.play(number); }
    ProbeResult runApp(const QString &probe)
    {
        service.world()->state<demo::Recommendations>().positions.clear();
        return runProbe(probe, {service.lines().first(), profile.path()});
    }

    demo::DemoService service{demo::DemoService::Log::Discard};
    QTemporaryDir profile;
};

/// From the request to the first frame on screen, while another video plays.
double switchTime(auto &subject, const QString &from, const QString &to)
{
    subject.play(from);
    runFor(200ms);
    QElapsedTimer timer;
    timer.start();
    subject.play(to);
    return millisecondsOf(timer);
}

const Benchmark firstFrame("first-frame", [] {
    Stage stage;
    PlayingApp app(stage.service.lines().first(), stage.profile.path());
    BareWindow bare;

    QList<Figure> figures;
    for (const auto &[format, number] : {std::pair("MP4", kMp4Clip), std::pair("HLS", kHlsClip)}) {
        const QString from = stage.clip(kOtherClip);
        const QString to = stage.clip(number);
        const auto [ours, reference] = compare(
            31,
            [&] {
                bare.player->stop();
                return switchTime(app, from, to);
            },
            [&] {
                app.player->destructPlayerResource();
                return switchTime(bare, from, to);
            });
        figures.append({QString("play request to first frame, %1").arg(format), ours, reference, "ms", 1.15});
    }
    return figures;
});

const Probe appLaunch("feed-launch", [](const QStringList &arguments) {
    const PlayingApp app(arguments[0], arguments[1]);
    report();
});

const Probe bareLaunch("bare-launch", [](const QStringList &arguments) {
    BareWindow bare;
    bare.play(arguments[0]);
    report();
});

const Benchmark launchToVideo("feed-launch", [] {
    Stage stage;
    stage.runApp("feed-launch"); // The first launch fills the profile.
    const auto [ours, reference] = compare(
        11, [&] { return stage.runApp("feed-launch").milliseconds; },
        [&] { return runProbe("bare-launch", {stage.clip(kMp4Clip)}).milliseconds; });
    return QList<Figure>{{"warm launch to the first video frame", ours, reference, "ms", 1.5}};
});

const Probe appSwiping("feed-swiping", [](const QStringList &arguments) {
    PlayingApp app(arguments[0], arguments[1]);
    runFor(3s);
    const double playing = residentMegabytes();

    // A stall is any time that the thread misses a beat of one millisecond.
    QList<double> stalls;
    QElapsedTimer sinceBeat;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.callOnTimeout([&] {
        if (const double gap = millisecondsOf(sinceBeat); gap > 2)
            stalls.append(gap);
        sinceBeat.start();
    });
    sinceBeat.start();
    beat.start(1ms);

    double afterTen = 0;
    for (int swipes = 1; swipes <= 200; ++swipes) {
        app.swipe();
        if (swipes == 10)
            afterTen = residentMegabytes();
    }
    report({playing, afterTen, residentMegabytes(), stalls.isEmpty() ? 0 : percentile(stalls, 0.99)});
});

const Probe barePlaying("bare-playing", [](const QStringList &arguments) {
    BareWindow bare;
    bare.play(arguments[0]);
    runFor(3s);
    report({residentMegabytes()});
});

const Benchmark swiping("swiping", [] {
    Stage stage;
    stage.runApp("feed-launch");
    const QList<double> ours = stage.runApp("feed-swiping").values;
    const double bare = runProbe("bare-playing", {stage.clip(kMp4Clip)}).values[0];
    return QList<Figure>{
        {"memory while playing", ours[0], bare, "MB", 1.4},
        {"memory after 200 swipes against 10", ours[2], ours[1], "MB", 1.1},
        {"GUI stalls while swiping, p99 against a 60 Hz frame", ours[3], 1000.0 / 60, "ms", 1}};
});

} // namespace
} // namespace fenniq::bench
