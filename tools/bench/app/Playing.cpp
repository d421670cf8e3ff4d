// What the app costs while the feed plays, measured in a program that holds the app alone, so that the
// memory and the processor's time are the app's and none of the bench's.

#include "Bench.h"
#include "PlayingApp.h"

#include "features/login/QVX_IDCardAlert.h"

using namespace std::chrono_literals;

namespace fenniq::bench {
namespace {

/// The share of a core that this process uses in the next `kPlayingTime`, from a second after now.
double processorShareWhilePlaying()
{
    runFor(1s);
    const double start = processorSeconds();
    runFor(kPlayingTime);
    return (processorSeconds() - start) / secondsOf(kPlayingTime);
}

/// Arguments: the server line and the profile. Reports what the bare player's "playing" does: the resident
/// memory and the share of a core while the first video plays, and the renderer.
const Probe playing("feed-playing", [](const QStringList &arguments) {
    PlayingApp app(arguments[0], arguments[1]);
    const double processor = processorShareWhilePlaying();
    report({residentMegabytes(), processor, double(app.app.window().rendererInterface()->graphicsApi())});
});

/// Arguments: the server line and the profile of a newcomer without a bound phone. Reports the share of a
/// core while the first video plays under the identity card, which greets that newcomer at launch.
const Probe playingUnderCard("feed-playing-under-card", [](const QStringList &arguments) {
    PlayingApp app(arguments[0], arguments[1]);
    runUntil([&] { return app.app.context().navigator.find<QVX_IDCardAlert>(); });
    report({processorShareWhilePlaying()});
});

} // namespace
} // namespace fenniq::bench
