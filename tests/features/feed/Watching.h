#pragma once

#include "demo-service/endpoints/Feed.h"
#include "features/feed/home/QVX_HomeViewController.h"
#include "features/feed/pager/QVX_AcountVideoPlayController.h"
#include "support/journey/Journey.h"
#include "support/journey/RouteSpy.h"

namespace fenniq::test {

/// Journeys through the full-screen feeds.
class Watching : public Journey {
protected:
    // Sample videos; only one of them is wider than high.
    static constexpr qint64 kFirst = 1001;
    static constexpr qint64 kSecond = 1002;
    static constexpr qint64 kLandscape = 1003;
    static constexpr qint64 kMembersOnly = 1005;
    static constexpr qint64 kTwentyCoins = 1007;
    static constexpr qint64 kBySameAuthorAsFirst = 1009;
    static constexpr qint64 kAdvert = demo::Recommendations::advert;

    static constexpr auto kHome = "/app/api/video/home";
    static constexpr auto kRights = "/app/api/video/info";

    /// Starts the app with a recommend feed of these entries. An endless feed starts over after the last;
    /// a finite one answers with empty batches, which take a user on the last item back to the first.
    void startWith(const QList<qint64> &entries, bool endless = true);
    template <class... Routes>
    void standInFor()
    {
        (RouteSpy<Routes>::bind(app.context()), ...);
    }

    /// That of the topmost page which has one.
    FeedPager &pager() const;
    QVX_PlayerView &player() const { return *pager().player(); }
    demo::Video video(qint64 id);

    /// Waits until the window has shown two different frames of that entry's clip.
    [[nodiscard]] testing::AssertionResult plays(qint64 entry);
    void swipe(int distance = -200);
    /// Moves the slider of the playing video.
    void seekTo(double second);
    /// Waits until the playing video has played a little, then reads off the window whether the shown bar's
    /// played part and knob end where the player is.
    [[nodiscard]] testing::AssertionResult barShowsPlayed();
};

} // namespace fenniq::test
