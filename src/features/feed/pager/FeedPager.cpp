/*
 * Drives one player from the current item of the current feed. A change of item leads to
 * playCurrentItem, which handles an advert at once but plays a video only when its rights are
 * held; otherwise fetchRights asks, and takeRights stores the answer in every feed shown so far
 * and starts the video if it is still the current one. Requests are keyed by video id, so answers
 * may arrive in any order. m_hasStarted stays false while the current video waits, which lets a
 * drag or the page's return try again.
 */
#include "features/feed/pager/FeedPager.h"

#include "features/feed/pager/CHorizonPlayController.h"
#include "service/api/HomePageApi.h"

namespace fenniq {
namespace {

/// A drag must go further than this to turn the page.
constexpr double kTurnDistance = 50;

} // namespace

FeedPager::FeedPager(QVX_BaseViewController &page, VideoFeed &feed, Options options)
    : m_page(page)
    , m_options(std::move(options))
{
    connect(&page, &QVX_BaseViewController::shownChanged, this, &FeedPager::followPage);
    // The allowance is checked first, since it may blur the picture, and in landscape a blurred
    // picture means a pause.
    connect(&m_player, &QVX_PlayerView::timeTick, this, [this](int seconds) {
        m_paywall.checkPreviewAllowance(seconds, !m_landscapePage.isNull());
        if (m_landscapePage && m_player.blurred())
            applyPlayerStatus();
    });
    applyPlayerStatus();
    showFeed(feed);
}

void FeedPager::showFeed(VideoFeed &feed)
{
    // A feed is connected just once, however often it is shown again; its signal counts only while
    // it is the current feed.
    if (!m_feeds.contains(&feed)) {
        m_feeds.append(&feed);
        connect(&feed, &VideoFeed::currentItemChanged, this, [this, &feed] {
            if (&feed == m_feed)
                playCurrentItem();
        });
    }
    cancelRights();
    m_player.destructPlayerResource();
    m_hasStarted = false;
    m_feed = &feed;
    emit feedChanged();
    if (const HomeVideoModel *video = feed.currentVideo())
        playFeedVideo(*video);
}

void FeedPager::reset()
{
    cancelRights();
    m_actions.cancelRequests();
    m_paywall.cancelPurchase();
    m_player.destructPlayerResource();
    for (VideoFeed *feed : std::as_const(m_feeds))
        feed->reset();
    // Closing runs playCurrentItem, which finds the feeds emptied by now and starts nothing.
    if (m_landscapePage)
        m_landscapePage->close();
}

void FeedPager::handleFeedDrag(double translation)
{
    // A drag of -80 goes one item on, 80 one back, and 50 exactly turns nothing. A turn that
    // changes the index already plays through currentItemChanged, so only an unchanged index needs
    // the call below.
    const int before = m_feed->currentIndex();
    if (std::abs(translation) > kTurnDistance)
        turn(translation < 0 ? 1 : -1);
    const bool replays = m_options.replaysAfterDrag && m_feed->count() > 1;
    if (m_feed->currentIndex() == before && (replays || !m_hasStarted))
        playCurrentItem();
}

void FeedPager::turn(int step)
{
    if (step > 0 && m_feed->isOnLastItem()) {
        m_feed->pullPastEnd();
        return;
    }
    m_feed->moveTo(m_feed->currentIndex() + step);
    if (m_options.asksOnReachingLastItem && m_feed->isOnLastItem())
        m_feed->loadMore();
}

void FeedPager::failedViewAction(QVX_PlayerView::FailedViewAction action)
{
    switch (action) {
    case QVX_PlayerView::Refetch:
        refetch();
        break;
    case QVX_PlayerView::ChargeVip:
        m_page.navigator().push(route::VipCentre{});
        break;
    case QVX_PlayerView::Share:
        m_page.navigator().presentAtOnce(route::ShareProfit{});
        break;
    case QVX_PlayerView::PayWithoutCoins:
        m_page.navigator().push(route::Wallet{});
        break;
    case QVX_PlayerView::Upload:
    case QVX_PlayerView::Pay: // Only the paywall's own question buys a video.
        break;
    }
}

void FeedPager::refetch()
{
    if (const HomeVideoModel *video = m_feed->currentVideo(); video && video->id)
        renewRights(*video->id);
    else
        playCurrentItem();
    if (m_options.onRefetch)
        m_options.onRefetch();
}

void FeedPager::horizonClick()
{
    if (!m_feed->currentVideo() || m_landscapePage)
        return;
    m_landscapePage = m_page.navigator().present<CHorizonPlayController>(*this);
    connect(m_landscapePage, &QVX_BaseViewController::shownChanged, this, &FeedPager::applyPlayerStatus);
    connect(m_landscapePage, &QVX_BaseViewController::closed, this, [this] {
        // Cleared before applyPlayerStatus, which would otherwise still go by the landscape page.
        m_landscapePage = nullptr;
        playCurrentItem();
        applyPlayerStatus();
    });
    applyPlayerStatus();
}

void FeedPager::updateVideos(const std::function<bool(const HomeVideoModel &)> &matches,
                             const std::function<void(FeedItem &)> &change)
{
    for (VideoFeed *feed : std::as_const(m_feeds))
        feed->update(matches, change);
}

void FeedPager::renewRights(qint64 videoId)
{
    // With auth_err left in place, playFeedVideo would go on playing by the old rights.
    updateVideos([videoId](const HomeVideoModel &video) { return video.id == videoId; },
                 [](FeedItem &item) { item.video()->auth_err.reset(); });
    // fetchRights won't ask while a request for the video is listed, so the old one has to go
    // first.
    m_rightsRequests.take(videoId).cancel();
    fetchRights(videoId);
}

void FeedPager::playCurrentItem()
{
    // Only the indicator of the item left behind goes; its request runs on, and the answer is kept
    // for a later visit.
    m_rightsHud.reset();
    if (const HomeVideoModel *video = m_feed->currentVideo())
        playFeedVideo(*video);
    else if (const FeedItem *item = m_feed->currentItem())
        playFeedAd(*item->advert());
}

void FeedPager::playFeedVideo(const HomeVideoModel &video)
{
    if (video.auth_err) {
        startPlayback(video);
        return;
    }
    // Stops the item before while the rights are on their way.
    m_player.destructPlayerResource();
    if (video.id)
        fetchRights(*video.id);
}

void FeedPager::playFeedAd(const AdVideoModel &advert)
{
    m_hasStarted = true;
    if (advert.play && advert.play->contains("m3u8"))
        m_player.playVideo(*advert.play);
    else
        m_player.destructPlayerResource();
}

void FeedPager::startPlayback(const HomeVideoModel &video)
{
    // Set even without an address to play, so that followPage doesn't try again each time the page
    // appears.
    m_hasStarted = true;
    if (video.mu)
        m_player.playVideo(*video.mu);
    else
        m_player.destructPlayerResource();
    applyPlayerStatus();
}

void FeedPager::fetchRights(qint64 videoId)
{
    // Comes before the test for a pending request: a user who swipes back to a waiting video needs
    // the indicator again, but no second request.
    if (isCurrent(videoId)) {
        m_hasStarted = false;
        m_rightsHud = m_page.context().hud.hold(&m_page, PJProgressHUD::Loading);
    }
    if (m_rightsRequests.contains(videoId))
        return;
    m_rightsRequests[videoId] =
        m_page.request(HomePageApi::authVideoInfo(videoId),
                       [this, videoId](const Answer &answer) { takeRights(videoId, answer); });
}

void FeedPager::takeRights(qint64 videoId, const Answer &answer)
{
    m_rightsRequests.remove(videoId);
    const bool isAwaited = isCurrent(videoId);
    if (isAwaited)
        m_rightsHud.reset();

    std::optional<HomeVideoModel> video = answer.ok() ? answer.as<HomeVideoModel>() : std::nullopt;
    if (!video) {
        if (m_options.toastsRefusedRights && isAwaited && !answer.accepted())
            m_page.showToast(ToastKind::Error, answer.refusalText());
        return;
    }
    // Later lookups go by id, so the item keeps the one that was asked for, whatever the answer
    // holds.
    video->id = videoId;
    m_page.services().userModel.edit(
        [&](UserInfoModel &user) { user.video_surplus = video->video_surplus.value_or(0); });
    // Replaces the whole video but not showsExactLikes, which belongs to the item.
    updateVideos([videoId](const HomeVideoModel &held) { return held.id == videoId; },
                 [&](FeedItem &item) { item.content = *video; });
    if (isAwaited)
        startPlayback(*video);
}

void FeedPager::cancelRights()
{
    for (RequestHandle &request : m_rightsRequests)
        request.cancel();
    // A cancelled request left in the hash would keep fetchRights from asking again.
    m_rightsRequests.clear();
    m_rightsHud.reset();
}

bool FeedPager::isCurrent(qint64 videoId) const
{
    const HomeVideoModel *video = m_feed->currentVideo();
    return video && video->id == videoId;
}

void FeedPager::followPage()
{
    applyPlayerStatus();
    if (!m_page.isShown() && m_options.cancelsRightsWhenHidden)
        cancelRights();
    else if (m_page.isShown() && !m_hasStarted)
        playCurrentItem();
}

/// The landscape page stops at the end of a preview, where a feed plays on under the blur.
void FeedPager::applyPlayerStatus()
{
    const bool plays = m_landscapePage ? m_landscapePage->isShown() && !m_player.blurred() : m_page.isShown();
    m_player.setPlayerStatu(plays ? QVX_PlayerView::PlayerStatu::Playing
                                  : QVX_PlayerView::PlayerStatu::Pause);
}

} // namespace fenniq
