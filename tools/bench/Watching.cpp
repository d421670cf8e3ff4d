// What the feed costs beside fenniq-bench-player, a bare window that plays the same clips.

#include "Bench.h"
#include "PlayingApp.h"

#include "demo-service/endpoints/Feed.h"
#include "support/journey/Client.h"

#include <QTest>

using namespace std::chrono_literals;

namespace fenniq::bench {
namespace {

constexpr int kMp4Clip = 0;
constexpr int kHlsClip = 1;
constexpr int kOtherClip = 3;
/// At least this many swipes, and on to the end of that round of the feed.
constexpr int kSwipes = 200;
/// How many times the share of a core is taken of the app and of the bare player, in turns.
constexpr int kPlayingRounds = 9;
/// How long each new video plays before the next swipe.
constexpr auto kAfterSwipe = 150ms;

/// The swipes of the memory's figures through a feed of `round` videos: `kSwipes`, and on to the end of that
/// round, so that the last video is the first again. The clips differ, and the player holds the whole of
/// each: the first is of 1.8 MB, others of up to 7.7 MB, and an HLS clip takes some 8 MB more than that one.
int swipesBackToTheFirst(qsizetype round)
{
    return int((kSwipes + round - 1) / round * round);
}

/// A flick of a tenth of a second, and the time until the next video plays in its place.
void swipe(PlayingApp &playing)
{
    QQuickWindow &window = playing.app.window();
    QPoint finger(150, 500);
    QTest::mousePress(&window, Qt::LeftButton, {}, finger);
    for (int step = 0; step < 6; ++step) {
        QTest::mouseMove(&window, finger -= QPoint(0, 40));
        runFor(16ms);
    }
    const QString before = playing.player->address();
    QTest::mouseRelease(&window, Qt::LeftButton, {}, finger);
    runUntilDrawn(window,
                  [&] { return playing.player->address() != before && playing.player->hasPicture(); });
    runFor(kAfterSwipe);
}

/// A service, and the profile of a user whom nothing but the feed greets, or a newcomer without a bound
/// phone, whom the identity card greets over the playing feed. The first video has a caption as the feed
/// shows one: its author, two lines of text with its tags, and its counts.
struct Stage {
    enum class Greeting { FeedOnly, IdentityCard };

    explicit Stage(Greeting greeting = Greeting::FeedOnly)
    {
        demo::World &world = *service.world();
        if (greeting == Greeting::FeedOnly)
            world.newcomer.phone = "13800000000";
        world.launchAdvert = {};
        demo::Video *first = world.video(world.state<demo::Recommendations>().entries.value(0));
        if (!first || first->tags.size() < 2)
            throw std::runtime_error("the feed does not begin with a video of two tags");
        first->title = "翻过第七座山，刚好赶上山顶的日落";
    }

    QString clip(int number) { return service.world()->urls.play(number); }
    /// The clips that swiping the recommended feed plays after its first, round and round.
    QStringList nextClips()
    {
        demo::World &world = *service.world();
        const auto &feed = world.state<demo::Recommendations>();
        QStringList clips;
        for (const qint64 entry : feed.entries)
            clips.append(entry == demo::Recommendations::advert ? feed.advertRecord["play"].toString()
                                                                : world.video(entry)->play);
        clips.append(clips.takeFirst());
        return clips;
    }
    /// What a probe of the app is given: the line and the profile, with the feed back at its first video.
    QStringList appArguments()
    {
        service.world()->state<demo::Recommendations>().positions.clear();
        return {service.lines().first(), profile.path()};
    }

    demo::DemoService service{demo::DemoService::Log::Discard};
    QTemporaryDir profile;
};

/// From the request to the first frame on screen, while another video plays.
double switchTime(PlayingApp &app, const QString &from, const QString &to)
{
    app.play(from);
    runFor(200ms);
    QElapsedTimer timer;
    timer.start();
    app.play(to);
    return millisecondsOf(timer);
}

const Benchmark firstFrame("first-frame", [] {
    Stage stage;
    PlayingApp app(stage.service.lines().first(), stage.profile.path());

    QList<Figure> figures;
    for (const auto &[format, number] : {std::pair("MP4", kMp4Clip), std::pair("HLS", kHlsClip)}) {
        const QString from = stage.clip(kOtherClip);
        const QString to = stage.clip(number);
        const auto [ours, reference] = compare(
            15, [&] { return switchTime(app, from, to); },
            [&] {
                app.player->destructPlayerResource();
                return runReference("fenniq-bench-player", {"switch", from, to}).values.value(0);
            });
        figures.append({QString("play request to first frame, %1").arg(format), ours, reference, "ms", 1.15});
    }
    return figures;
});

const Benchmark launchToVideo("feed-launch", [] {
    Stage stage;
    runAppProbe("feed-launch", stage.appArguments()); // The first launch fills the profile.
    const auto [ours, reference] = compare(
        11, [&] { return runAppProbe("feed-launch", stage.appArguments()).milliseconds; },
        [&] {
            return runReference("fenniq-bench-player", {"launch", stage.clip(kMp4Clip)}).milliseconds;
        });
    return QList<Figure>{{"warm launch to the first video frame", ours, reference, "ms", 1.1}};
});

/// Arguments: the server line, the profile and the number of swipes, which bring the feed back to its first
/// video. Reports the resident memory at the first video, and at it again after the swipes, each once it has
/// played as long; and the stalls while swiping.
const Probe appSwiping("feed-swiping", [](const QStringList &arguments) {
    PlayingApp app(arguments[0], arguments[1]);
    runFor(1s + kPlayingTime);
    const double playing = residentMegabytes();
    const QString first = app.player->address();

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

    const int swipes = arguments.value(2).toInt();
    for (int done = 0; done < swipes; ++done)
        swipe(app);
    beat.stop();
    if (app.player->address() != first)
        throw std::runtime_error("the swipes did not bring the feed back to its first video");
    runFor(1s + kPlayingTime - kAfterSwipe);
    report({playing, residentMegabytes(), stalls.isEmpty() ? 0 : percentile(stalls, 0.99),
            stalls.isEmpty() ? 0 : percentile(stalls, 1)});
});

const Benchmark swiping("swiping", [] {
    Stage stage;
    runAppProbe("feed-launch", stage.appArguments());
    // The share of a core moves with the machine's load, so it is taken in turns, like the launches, nine
    // times: the app's share read 0.162 to 0.192 of a core in nine probes of one run, the bare player's 0.150
    // to 0.163, and medians of five in turn ranged from 1.01 to 1.13 in ten runs of earlier builds. The
    // memory and the share of each.
    QList<double> ours[2];
    QList<double> bare[2];
    QList<double> underCard;
    Stage newcomer(Stage::Greeting::IdentityCard);
    double renderer = -1;
    for (int round = 0; round < kPlayingRounds; ++round) {
        const QList<double> app = runAppProbe("feed-playing", stage.appArguments()).values;
        underCard.append(runAppProbe("feed-playing-under-card", newcomer.appArguments()).values.value(0));
        const QList<double> reference =
            runReference("fenniq-bench-player",
                         {"playing", stage.clip(kMp4Clip), QString::number(secondsOf(kPlayingTime))})
                .values;
        if (reference.value(2) != app.value(2))
            throw std::runtime_error("the bare player drew with another renderer than the app");
        renderer = app[2];
        for (int value = 0; value < 2; ++value) {
            ours[value].append(app[value]);
            bare[value].append(reference[value]);
        }
    }
    const QStringList next = stage.nextClips();
    const int swipes = swipesBackToTheFirst(next.size());
    const QList<double> swiped =
        runProbe("feed-swiping", stage.appArguments() << QString::number(swipes)).values;
    // The player's own part of the growth: a bare player that switches through the same clips as often.
    const QList<double> switched =
        runReference("fenniq-bench-player",
                     QStringList{"swiping", stage.clip(kMp4Clip), QString::number(secondsOf(kPlayingTime)),
                                 QString::number(swipes), QString::number(secondsOf(kAfterSwipe))}
                         + next)
            .values;
    const QString api =
        QSGRendererInterface::GraphicsApi(renderer) == QSGRendererInterface::Software ? "software" : "OpenGL";
    constexpr double frame = 1000.0 / 60;
    return QList<Figure>{
        {QString("CPU while playing, in %1, against a bare player").arg(api), median(ours[1]) * 100,
         median(bare[1]) * 100, "%", 1.1},
        {"CPU under the identity card, against a bare player", median(underCard) * 100, median(bare[1]) * 100,
         "%", 1.2},
        {"memory while playing, against a bare player", median(ours[0]), median(bare[0]), "MB", 1.4},
        {QString("memory at the first video after %1 swipes, against before").arg(swipes), swiped[1],
         swiped[0], "MB", 1.1},
        {QString("memory growth in %1 swipes, against a bare player").arg(swipes), swiped[1] - swiped[0],
         switched.value(1) - switched.value(0), "MB", 1},
        // What the player alone makes of the same mark: libmpv and FFmpeg keep more after a switch than
        // before.
        {QString("bare player, memory after %1 switches, against before").arg(swipes), switched.value(1),
         switched.value(0), "MB", 1.1},
        {"GUI stalls while swiping, p99 against a 60 Hz frame", swiped[2], frame, "ms", 1},
        {"GUI stalls while swiping, worst against two frames", swiped[3], 2 * frame, "ms", 1}};
});

} // namespace
} // namespace fenniq::bench
