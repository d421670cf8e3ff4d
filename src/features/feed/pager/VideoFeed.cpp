/*
 * Holds the items of one feed and the position in them, and lays them out over three recycled
 * cells. Items come page by page from the service or, for a handed-over list, from the page that
 * opened it; loadMore picks the source. Listeners get changed when the cells need drawing again
 * and currentItemChanged when another item should play, so both a move and the arrival of the
 * first row can start playback.
 */
#include "features/feed/pager/VideoFeed.h"

#include <QPointer>

namespace fenniq {
namespace {

constexpr int kCellCount = 3;

} // namespace

VideoFeed::VideoFeed(Context &context, Paging paging, WhenExhausted whenExhausted)
    : m_items(context, std::move(paging), {}, FeedItem::read)
    , m_whenExhausted(whenExhausted)
{
    connect(&m_items, &PagedListBase::stateChanged, this, &VideoFeed::loadingChanged);
    connect(&m_items, &PagedListBase::rowsInserted, this, [this](const QModelIndex &, int first) {
        // In this order, the first video loads while the view builds its cells.
        if (first == 0)
            emit currentItemChanged();
        emit changed();
    });
}

VideoFeed::VideoFeed(Context &context, const route::VideoPager &handed)
    : VideoFeed(context, Paging())
{
    m_isHandedOver = true;
    m_loadData = handed.loadData;
    m_tellOpener = handed.videoChanged;
    for (const HomeVideoModel &video : handed.videos)
        m_items.append(FeedItem{video});
    // Comes after the appends, since moveTo clamps to the items present: index 9 of 5 videos
    // becomes 4.
    moveTo(handed.currentIndex);
}

const HomeVideoModel *VideoFeed::currentVideo() const
{
    return currentItem() ? currentItem()->video() : nullptr;
}

QVariantList VideoFeed::cells() const
{
    QVariantList cells(kCellCount);
    // An item keeps its cell while it is in reach: at index 4, items 3, 4 and 5 fill cells 0, 1
    // and 2, and a step to 5 only puts item 6 into cell 0. At index 0 the -1 maps to cell 2.
    for (int index = m_currentIndex - 1; index <= m_currentIndex + 1; ++index)
        cells[(index + kCellCount) % kCellCount] = QVariant::fromValue(cardAt(index));
    return cells;
}

bool VideoFeed::isBarren() const
{
    return count() == 0 && !isLoading() && m_items.showsEmptyView();
}

void VideoFeed::moveTo(int index)
{
    index = std::clamp(index, 0, std::max(count() - 1, 0));
    // Pushing against either end changes no index, so no signal goes out.
    if (std::exchange(m_currentIndex, index) == index)
        return;
    m_items.update([](const FeedItem &item) { return item.showsExactLikes; },
                   [](FeedItem &item) { item.showsExactLikes = false; });
    emit changed();
    emit currentItemChanged();
}

void VideoFeed::update(const std::function<bool(const HomeVideoModel &)> &matches,
                       const std::function<void(FeedItem &)> &change)
{
    // The change must leave a video in the item, as the opener is told of it right after.
    const auto changeAndTell = [&](FeedItem &item) {
        change(item);
        if (m_tellOpener)
            m_tellOpener(*item.video());
    };
    if (m_items.update([&](const FeedItem &item) { return item.video() && matches(*item.video()); },
                       changeAndTell))
        emit changed();
}

void VideoFeed::loadMore()
{
    if (!m_isHandedOver) {
        if (count() == 0)
            loadIfEmpty();
        else if (m_whenExhausted == WhenExhausted::WrapToFirst)
            loadMoreOrWrap();
        else
            m_items.loadMore();
    } else if (m_loadData && !std::exchange(m_awaitsOpener, true)) {
        emit loadingChanged();
        // The opener may answer after this feed is gone.
        m_loadData([self = QPointer(this)](const QList<HomeVideoModel> &wholeList) {
            if (self)
                self->takeFromOpener(wholeList);
        });
    }
}

void VideoFeed::pullPastEnd()
{
    loadMore();
}

/// Asked for from the last item, an answer without items goes back to the first, whether the request was
/// made on reaching that item or by a pull past it.
void VideoFeed::loadMoreOrWrap()
{
    // Noted when asking, as the user may move before the answer. With 30 items before and after a
    // successful load the feed goes to 0; with 40 after, it stays.
    const bool fromLastItem = isOnLastItem();
    const int before = count();
    // Told at once, the list has asked for nothing.
    const auto asked = std::make_shared<bool>(false);
    m_items.loadMore([this, fromLastItem, before, asked] {
        if (*asked && fromLastItem && count() == before && m_items.state() == PagedListBase::Loaded)
            moveTo(0);
    });
    *asked = true;
}

void VideoFeed::reset()
{
    // Set without currentItemChanged, as nothing is left to play; the next first row announces
    // itself.
    m_currentIndex = 0;
    m_items.reset();
    emit changed();
}

FeedCard VideoFeed::cardAt(int index) const
{
    const FeedItem *item = m_items.at(index);
    return item ? FeedCard::of(*item, index) : FeedCard();
}

/// Only the new videos are taken: those held here know more (rights, likes) than the opener's copies.
void VideoFeed::takeFromOpener(const QList<HomeVideoModel> &wholeList)
{
    for (const HomeVideoModel &video : wholeList) {
        // Holding ids 1 to 3 and given 1 to 5, the feed appends 4 and 5.
        if (m_items.indexOf([&](const FeedItem &held) { return held.video()->id == video.id; }) < 0)
            m_items.append(FeedItem{video});
    }
    m_awaitsOpener = false;
    emit loadingChanged();
}

} // namespace fenniq
