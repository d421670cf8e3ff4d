#pragma once

#include "features/feed/pager/FeedActions.h"
#include "features/feed/pager/Paywall.h"
#include "features/feed/pager/VideoFeed.h"
#include "player/QVX_PlayerView.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// Plays the full-screen feeds of one page with one player: turns the items, fetches the rights to each
/// video, and plays while the page is shown. `FeedView` draws a feed of it.
///
///     VideoFeed m_feed{context, {.request = HomePageApi::NewList, .pageSize = 30, .end =
///     Paging::End::Never}}; FeedPager m_pager{*this, m_feed, {}};       // after its feeds; the page calls
///     m_feed.loadIfEmpty()
class FeedPager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pagers belong to controllers")
    Q_PROPERTY(fenniq::VideoFeed *feed READ feed NOTIFY feedChanged)
    Q_PROPERTY(fenniq::QVX_PlayerView *player READ player CONSTANT)
    Q_PROPERTY(fenniq::FeedActions *actions READ actions CONSTANT)
    Q_PROPERTY(fenniq::Paywall *paywall READ paywall CONSTANT)
    Q_PROPERTY(bool clearsCellWhileScrubbing READ clearsCellWhileScrubbing CONSTANT)
    Q_PROPERTY(bool bottomBandHoldsStill READ bottomBandHoldsStill CONSTANT)

public:
    /// Where the pages differ. The defaults are those of the latest videos.
    struct Options {
        /// A drag that turns no page plays the current item again.
        bool replaysAfterDrag = false;
        /// The texts and buttons of the cell hide while the slider is held.
        bool clearsCellWhileScrubbing = true;
        /// A drag that begins in the band along the bottom of the screen, where the slider lies, moves
        /// nothing, and is no tap on the video either.
        bool bottomBandHoldsStill = true;
        /// The next batch is asked for as soon as the user reaches the last item, so that it is there by
        /// the time the user has seen that; otherwise only a pull past the last item asks.
        bool asksOnReachingLastItem = false;
        /// Rights requests end when the page disappears.
        bool cancelsRightsWhenHidden = false;
        /// The service's reason for refusing a video is shown.
        bool toastsRefusedRights = false;
        /// The avatar opens the author's page only once the video's rights have come.
        bool authorNeedsRights = false;
        /// The page's own answer to the failure view's request to fetch again.
        std::function<void()> onRefetch;
    };

    FeedPager(QVX_BaseViewController &page, VideoFeed &feed, Options options);

    QVX_BaseViewController &page() const { return m_page; }
    const Options &options() const { return m_options; }
    VideoFeed *feed() const { return m_feed; }
    QVX_PlayerView *player() { return &m_player; }
    FeedActions *actions() { return &m_actions; }
    Paywall *paywall() { return &m_paywall; }
    bool clearsCellWhileScrubbing() const { return m_options.clearsCellWhileScrubbing; }
    bool bottomBandHoldsStill() const { return m_options.bottomBandHoldsStill; }

    /// Leaves the current feed for another of the page, and plays where the user left off in that.
    void showFeed(VideoFeed &feed);
    /// Stops, empties every feed, and drops the answers still to come, which are another account's.
    void reset();

    /// A vertical drag has ended `translation` points from where it began.
    Q_INVOKABLE void handleFeedDrag(double translation);
    /// Goes `step` items on or back; past the last one it asks for more.
    Q_INVOKABLE void turn(int step);
    Q_INVOKABLE void failedViewAction(fenniq::QVX_PlayerView::FailedViewAction action);
    /// Opens the landscape page, which takes the video over where it is.
    Q_INVOKABLE void horizonClick();

    /// Changes a video in every feed of the page, wherever it is by now.
    void updateVideos(const std::function<bool(const HomeVideoModel &)> &matches,
                      const std::function<void(FeedItem &)> &change);
    /// Forgets the rights to a video and fetches them anew; if it is the current one it then starts again.
    void renewRights(qint64 videoId);

signals:
    void feedChanged();

private:
    void refetch();
    void playCurrentItem();
    void playFeedVideo(const HomeVideoModel &video);
    void playFeedAd(const AdVideoModel &advert);
    void startPlayback(const HomeVideoModel &video);
    void fetchRights(qint64 videoId);
    void takeRights(qint64 videoId, const Answer &answer);
    void cancelRights();
    bool isCurrent(qint64 videoId) const;
    void followPage();
    void applyPlayerStatus();

    QVX_BaseViewController &m_page;
    const Options m_options;
    QList<VideoFeed *> m_feeds; ///< All that have been shown.
    VideoFeed *m_feed = nullptr;
    QVX_PlayerView m_player;
    FeedActions m_actions{*this};
    Paywall m_paywall{*this};

    bool m_hasStarted = false; ///< The current item has been handed to the player, or can't be.
    QHash<qint64, RequestHandle> m_rightsRequests;
    PJProgressHUD::Hold m_rightsHud; ///< Up while the current video waits for its rights.
    QPointer<QVX_BaseViewController> m_landscapePage;
};

} // namespace fenniq
