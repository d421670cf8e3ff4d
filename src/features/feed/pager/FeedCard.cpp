/*
 * Flattens a feed item into the texts and flags that a cell shows, with plain fallbacks for fields
 * the service left out.
 */
#include "features/feed/pager/FeedCard.h"

#include "core/Formats.h"

namespace fenniq {

FeedCard FeedCard::of(const FeedItem &item, int index)
{
    FeedCard card;
    card.index = index;
    if (const AdVideoModel *advert = item.advert()) {
        card.isAdvert = true;
        card.cover = advert->cover.value_or(QString());
        card.name = advert->title.value_or(QString());
        return card;
    }

    // An item holds one of two kinds, so past the advert branch the video pointer can't be null.
    const HomeVideoModel &video = *item.video();
    card.cover = video.cover.value_or(QString());
    card.title = video.title.value_or(QString());
    for (const HomeCateModel &tag : usableTags(video))
        card.tags.append(*tag.title);
    if (video.user) {
        card.name = "@" + video.user->nick.value_or("老湿");
        card.avatar = video.user->avatar.value_or(QString());
        card.following = video.user->is_focus;
    }
    // Absent coins compare as less than 0, so the text stays empty; 30 coins give 30金币.
    if (video.coins > 0)
        card.priceText = QString("%1金币    ").arg(*video.coins);
    const qint64 likes = video.like.value_or(0);
    card.likeText = item.showsExactLikes ? QString::number(likes) : formatCount(likes);
    card.commentText = formatCount(video.comment.value_or(0));
    card.liked = video.is_my_like.value_or(false);
    return card;
}

} // namespace fenniq
