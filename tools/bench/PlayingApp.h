#pragma once

#include "app/AppDelegate.h"
#include "player/QVX_PlayerView.h"

#include <chrono>

namespace fenniq::bench {

/// How long the share of a core is taken while a video plays, by the app and by the bare player.
inline constexpr std::chrono::seconds kPlayingTime{5};

/// The app, from its launch until the home feed's first video frame is on screen.
struct PlayingApp {
    PlayingApp(const QString &line, const QString &profile);

    /// Plays `address` and waits until its first frame is on screen.
    void play(const QString &address);

    AppDelegate app;
    QVX_PlayerView *player = nullptr;

private:
    bool findPlayer();
};

} // namespace fenniq::bench
