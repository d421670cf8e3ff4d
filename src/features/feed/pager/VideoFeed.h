#pragma once

#include "features/feed/pager/FeedCard.h"
#include "ui/lists/PagedList.h"
#include "ui/navigation/Routes.h"

namespace fenniq {

/// The items of one full-screen feed, where more of them come from, and which one the user is on.
class VideoFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Feeds belong to controllers")
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    /// The cards of the three cells that a view keeps: the current item and its neighbours. An item stays
    /// in its cell while the user moves on, so that only the cell which is out of sight changes.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(fenniq::FeedCard currentCard READ currentCard NOTIFY changed)
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    /// The feed has nothing to show, and its empty view says so.
    Q_PROPERTY(bool barren READ isBarren NOTIFY loadingChanged)

public:
    /// What a pull past the last item does when the service has no more.
    enum class WhenExhausted { Stay, WrapToFirst };

    /// A feed that fills itself from the service, starting with `loadIfEmpty()`.
    VideoFeed(Context &context, Paging paging, WhenExhausted whenExhausted = WhenExhausted::Stay);
    /// A feed of the videos that another page has handed over.
    VideoFeed(Context &context, const route::VideoPager &handed);

    int count() const { return m_items.count(); }
    int currentIndex() const { return m_currentIndex; }
    bool isOnLastItem() const { return m_currentIndex >= count() - 1; }
    /// Null while the feed is empty.
    const FeedItem *currentItem() const { return m_items.at(m_currentIndex); }
    /// Null on an advert too.
    const HomeVideoModel *currentVideo() const;
    FeedCard currentCard() const { return cardAt(m_currentIndex); }
    QVariantList cells() const;
    bool isLoading() const { return m_items.isLoading() || m_awaitsOpener; }
    bool isBarren() const;

    /// Goes to the item at `index`, or to the nearest that exists.
    void moveTo(int index);
    /// Runs `change` on every item that is a video and `matches`.
    void update(const std::function<bool(const HomeVideoModel &)> &matches,
                const std::function<void(FeedItem &)> &change);

    void loadIfEmpty() { m_items.loadIfEmpty(); }
    void loadMore();
    /// The user has pulled at the last item.
    void pullPastEnd();
    /// Forgets the items and the request under way.
    void reset();

signals:
    void changed();
    void loadingChanged();
    /// Another item is the current one: the user has moved, or the first items have come.
    void currentItemChanged();

private:
    FeedCard cardAt(int index) const;
    void takeFromOpener(const QList<HomeVideoModel> &wholeList);
    void loadMoreOrWrap();

    PagedList<FeedItem> m_items;
    const WhenExhausted m_whenExhausted;
    int m_currentIndex = 0;

    bool m_isHandedOver = false;
    decltype(route::VideoPager::loadData) m_loadData;
    decltype(route::VideoPager::videoChanged) m_tellOpener;
    bool m_awaitsOpener = false;
};

} // namespace fenniq
