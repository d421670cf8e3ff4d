#include "PlayingApp.h"

#include "Bench.h"

#include "features/feed/home/QVX_HomeViewController.h"

namespace fenniq::bench {

PlayingApp::PlayingApp(const QString &line, const QString &profile)
    : app({.lines = {line}}, std::move(*Platform::create(profile)))
{
    app.start();
    runUntilDrawn(app.window(), [&] { return findPlayer() && player->hasPicture(); });
}

bool PlayingApp::findPlayer()
{
    const auto *root = app.context().navigator.stack()->pages().value(0);
    if (auto *home = root ? root->findChild<QVX_HomeViewController *>() : nullptr)
        player = home->pager()->player();
    return player;
}

void PlayingApp::play(const QString &address)
{
    player->playVideo(address);
    runUntilDrawn(app.window(), [&] { return player->hasPicture(); });
}

} // namespace fenniq::bench
