/*
 * Carries out the buttons beside a feed's video: like, follow, comments, share, author, tags and
 * adverts. Each action starts from the pager's current item and does nothing if that item lacks
 * what it needs. Likes and follows are written back through the pager's updateVideos(), matched by
 * id or author instead of position, since the user may have scrolled on before the answer comes.
 * m_likes and m_follows hold the requests under way, which also blocks a second tap on the same
 * video or author.
 */
#include "features/feed/pager/FeedActions.h"

#include "features/feed/pager/FeedPager.h"
#include "service/api/HomePageApi.h"
#include "ui/navigation/LinkRouter.h"
#include "ui/share/QVX_KQShareAlert.h"

namespace fenniq {
namespace {

constexpr qsizetype kMostAdvertLinks = 2;

/// A toggle answers 1 for "on", and anything else for "off".
bool isOn(const Answer &answer)
{
    return answer.data == QJsonValue(1);
}

} // namespace

FeedActions::FeedActions(FeedPager &pager)
    : m_pager(pager)
{
    // The view reads the advert links again after a sign-in.
    connect(&pager.page().services().session, &Session::kUserLoginSuccessfully, this,
            &FeedActions::advertLinksChanged);
}

QVariantList FeedActions::advertLinks() const
{
    QVariantList links;
    for (const VADModel &link : configuredLinks()) {
        // The size before appending serves as the entry's position, 0 and then 1. openAdvertLink()
        // takes it back as an index into the same configuredLinks().
        links.append(QVariantMap{{"index", links.size()},
                                 {"title", link.title.value_or(QString())},
                                 {"cover", link.cover.value_or(QString())}});
    }
    return links;
}

void FeedActions::favorCurrentVideo()
{
    const HomeVideoModel *video = currentVideo();
    if (!video || !video->id || m_likes.contains(*video->id))
        return;
    // Copied out now, because the current video may be another one when the answer arrives.
    const qint64 id = *video->id;
    const bool wasLiked = video->is_my_like.value_or(false);
    const qint64 count = video->like.value_or(0);

    // Shows the expected outcome at once, before the service has answered.
    setLike(id, !wasLiked, count + (wasLiked ? -1 : 1));
    m_likes[id] = m_pager.page().request(HomePageApi::addLike(id), [=, this](const Answer &answer) {
        m_likes.remove(id);
        // The answered state decides, counted from the number before the tap: from 10 likes, "on"
        // gives 11 and "off" gives 9. A refusal brings back the old state and the 10.
        if (answer.accepted())
            setLike(id, isOn(answer), count + (isOn(answer) ? 1 : -1));
        else
            setLike(id, wasLiked, count);
    });
}

void FeedActions::addFollow()
{
    const HomeVideoModel *video = currentVideo();
    // Requests are keyed by the author's code, so another video by the same author cannot send a
    // second toggle meanwhile.
    if (!video || !video->user || !video->user->code || m_follows.contains(*video->user->code))
        return;
    const QString code = *video->user->code;
    m_follows[code] = m_pager.page().request(
        HomePageApi::addFollow(code), [this, code, uid = video->uid](const Answer &answer) {
            m_follows.remove(code);
            if (answer.accepted())
                applyFollowState(code, uid, isOn(answer));
            else
                m_pager.page().showToast(ToastKind::Error, answer.refusalText());
        });
}

void FeedActions::commentItemClick()
{
    if (const HomeVideoModel *video = currentVideo())
        m_pager.page().navigator().popup(route::Comments{*video, followListener()});
}

void FeedActions::shareItemClick()
{
    QVX_KQShareAlert::show(m_pager.page().context());
}

void FeedActions::showCurrentItemDetails()
{
    if (const AdVideoModel *advert = currentAdvert()) {
        LinkRouter::open(m_pager.page().context(), *advert, LinkRouter::kFeedAdvert);
        return;
    }
    const HomeVideoModel *video = currentVideo();
    // With authorNeedsRights, the author page stays shut for a video whose auth_err is not set.
    if (!video || !video->user || (m_pager.options().authorNeedsRights && !video->auth_err))
        return;
    // With the code bound in front, the author page passes only the new state. The listener holds
    // a weak pointer, so a late call is harmless once this object is gone.
    const auto followChanged = std::bind_front(followListener(), video->user->code.value_or(QString()));
    m_pager.page().navigator().push(route::Author{*video->user, followChanged});
}

void FeedActions::tapAdvert()
{
    if (const AdVideoModel *advert = currentAdvert())
        LinkRouter::open(m_pager.page().context(), *advert, LinkRouter::kAdvertCover);
}

void FeedActions::openAdvertLink(int index)
{
    // An index outside the list yields a default-constructed link instead of reading past the end.
    LinkRouter::open(m_pager.page().context(), configuredLinks().value(index), LinkRouter::kFeedAdvert);
}

void FeedActions::openTag(int index)
{
    const HomeVideoModel *video = currentVideo();
    const QList<HomeCateModel> tags = video ? usableTags(*video) : QList<HomeCateModel>();
    // The index counts within usableTags(), so the view must number its tags from that same list.
    if (index >= 0 && index < tags.size())
        m_pager.page().navigator().push(route::TagDetail{.tagID = QString::number(*tags[index].type_id)});
}

void FeedActions::timeAct()
{
    m_pager.page().navigator().push(route::Activities{});
}

void FeedActions::cancelRequests()
{
    // The handles are copied into one list first, so the loop does not depend on the maps while it
    // cancels.
    for (RequestHandle request : m_likes.values() + m_follows.values())
        request.cancel();
    m_likes.clear();
    m_follows.clear();
}

const HomeVideoModel *FeedActions::currentVideo() const
{
    return m_pager.feed()->currentVideo();
}

const AdVideoModel *FeedActions::currentAdvert() const
{
    const FeedItem *item = m_pager.feed()->currentItem();
    return item ? item->advert() : nullptr;
}

QList<VADModel> FeedActions::configuredLinks() const
{
    // mid() copes with a shorter list, so one configured link or none needs no special case.
    return m_pager.page().services().appInfo.ads.value_or(QList<VADModel>()).mid(0, kMostAdvertLinks);
}

void FeedActions::setLike(qint64 videoId, bool liked, qint64 count)
{
    // Compares ids instead of taking the current item, so every copy of the video that the pager
    // reaches gets the same state and count.
    m_pager.updateVideos([=](const HomeVideoModel &video) { return video.id == videoId; },
                         [=](FeedItem &item) {
                             item.video()->is_my_like = liked;
                             item.video()->like = count;
                             item.showsExactLikes = true;
                         });
}

route::Comments::FollowChanged FeedActions::followListener()
{
    return [self = QPointer(this)](const QString &code, bool following) {
        // Listeners are told the author's code but no uid, so the match below rests on the code
        // alone.
        if (self)
            self->applyFollowState(code, std::nullopt, following);
    };
}

void FeedActions::applyFollowState(const QString &code, const std::optional<QString> &uid, bool following)
{
    m_pager.updateVideos(
        [&](const HomeVideoModel &video) {
            // The user must exist because the change below dereferences it. The uid counts only if
            // the caller has one; otherwise two missing uids would compare equal and mark
            // unrelated authors.
            return video.user && (video.user->code == code || (uid && video.uid == uid));
        },
        [=](FeedItem &item) { item.video()->user->is_focus = following; });
}

} // namespace fenniq
