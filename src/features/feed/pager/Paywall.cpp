/*
 * Decides on the ticks of the player whether the current video is locked, and past the allowed
 * seconds blurs it and shows an offer. Priced videos lead from offerPurchase through
 * confirmCoinPurchase to buyVideo, the others to the membership alert. A completed purchase
 * unlocks nothing by itself: it has the pager renew the rights, and the key they bring is what
 * isLocked reads.
 */
#include "features/feed/pager/Paywall.h"

#include "features/feed/pager/FeedPager.h"
#include "service/api/UploadPageApi.h"
#include "ui/alerts/QVX_KMAlert.h"

namespace fenniq {
namespace {

constexpr qint64 kDefaultPreviewSeconds = 10;
constexpr qint64 kMayWatch = 200;
constexpr qint64 kPreviewOnly = 1001;

} // namespace

Paywall::Paywall(FeedPager &pager)
    : m_pager(pager)
{
}

void Paywall::checkPreviewAllowance(int seconds, bool inLandscape)
{
    const HomeVideoModel *video = m_pager.feed()->currentVideo();
    QVX_PlayerView &player = *m_pager.player();
    if (!video)
        return;
    if (!isLocked(*video, inLandscape)) {
        // The viewer may have become a member since the preview ended.
        if (player.blurred())
            player.setBlurred(false);
        return;
    }
    const SysModel config = m_pager.page().services().appInfo.sys();
    // With the default of 10 the blur comes at second 11. The feed plays on under it, so the
    // blurred flag is what keeps later ticks from repeating the alert.
    if (seconds > config.video_preview_seconds.value_or(kDefaultPreviewSeconds) && !player.blurred()) {
        player.setBlurred(true);
        offer();
    }
}

void Paywall::offer()
{
    const HomeVideoModel *video = m_pager.feed()->currentVideo();
    if (video && video->coins > 0)
        offerPurchase(*video);
    else if (video)
        offerMembership();
}

bool Paywall::isLocked(const HomeVideoModel &video, bool inLandscape) const
{
    // Rights not yet fetched give 0, which matches neither constant.
    const qint64 key = video.auth_err ? video.auth_err->key.value_or(0) : 0;
    // Tested before the price, or a bought video would stay locked.
    if (key == kMayWatch)
        return false;
    if (video.coins > 0)
        return true;
    // For a viewer whose is_vip is "n", a free video is locked in the feed for any key but 200, in
    // landscape only for 1001; key 0 therefore locks the feed and not the landscape page.
    return m_pager.page().services().userModel.user().is_vip == "n" && (!inLandscape || key == kPreviewOnly);
}

void Paywall::offerMembership()
{
    Navigator *navigator = &m_pager.page().navigator();
    QVX_KMAlert::show(
        &m_pager.page(),
        {.title = "温馨提示",
         .summary = "你的观影体验已用完，请开通会员或邀请好友注册获取免费VIP，立即解锁极致影音体验！",
         .leftTitle = "分享",
         .rightTitle = "购买会员",
         .leftHandler = [navigator] { navigator->push(route::ShareProfit{}); },
         .rightHandler = [navigator] { navigator->push(route::VipCentre{}); }});
}

void Paywall::offerPurchase(const HomeVideoModel &video)
{
    const QString author = video.user.value_or(SimUserModel()).nick.value_or("佚名");
    // The coins are set here, as offer() calls this only when they are above 0.
    const QList<TextRun> price{{.icon = "hoom_iocn_gold.png"},
                               {.text = QString::number(*video.coins), .color = {255, 181, 40}, .size = 32},
                               {.text = "金币    ", .size = 16}};
    // The confirm handler keeps its own copy of the video, as the feed may replace the item while
    // the alert is open.
    QVX_KMAlert::show(
        &m_pager.page(),
        {.title = "确认支付",
         .summary = "该视频由【" + author + "】上传，您最终购买价格为",
         .leftTitle = "上传短视频",
         .rightTitle = "确认支付",
         .leftHandler = [this] { m_pager.page().navigator().present(route::UploadSelection{}); },
         .rightHandler = [this, video] { confirmCoinPurchase(video); },
         .attributed = {price}});
}

void Paywall::confirmCoinPurchase(const HomeVideoModel &video)
{
    // One purchase at a time: a second confirmation during a pending request is dropped.
    if (!video.id || m_purchase.isPending())
        return;
    if (m_pager.page().services().session.checkCoins(video.coins.value_or(0))) {
        buyVideo(*video.id);
        return;
    }
    QVX_KMAlert::show(&m_pager.page(),
                      {.title = "充值",
                       .summary = "金币余额不足",
                       .leftTitle = "取消",
                       .rightTitle = "前往充值",
                       .rightHandler = [this] { m_pager.page().navigator().push(route::Wallet{}); }});
}

void Paywall::buyVideo(qint64 videoId)
{
    m_purchase = m_pager.page().requestWithHud(UploadPageApi::BuyVideo(videoId),
                                               [this, videoId](const Answer &answer) {
                                                   if (!answer.accepted())
                                                       return;
                                                   // The item still holds the rights from before the
                                                   // purchase, so they must be fetched anew.
                                                   m_pager.renewRights(videoId);
                                                   m_pager.page().showToast(ToastKind::Success, "购买成功");
                                                   // The next purchase is tested against the balance.
                                                   m_pager.page().services().session.refreshUserInfo();
                                               });
}

} // namespace fenniq
