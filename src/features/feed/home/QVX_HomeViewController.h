#pragma once

#include "features/feed/pager/FeedPager.h"

#include <array>

namespace fenniq {

/// The first tab: three feeds side by side under the top bar. As the first page after the launch it also
/// shows what the user must be told then, and the forced sign-out.
class QVX_HomeViewController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by its route")
    Q_PROPERTY(fenniq::FeedPager *pager READ pager CONSTANT)
    Q_PROPERTY(int feedIndex READ feedIndex NOTIFY feedIndexChanged)

public:
    /// From left to right.
    enum Feed { LikedFlavours, Follow, Recommend };
    Q_ENUM(Feed)

    explicit QVX_HomeViewController(Context &context);

    FeedPager *pager() { return &m_pager; }
    int feedIndex() const { return m_feedIndex; }
    Q_INVOKABLE fenniq::VideoFeed *feedAt(int index) { return &m_feeds.at(index); }

    /// An index beside the three does nothing.
    Q_INVOKABLE void switchFeedTab(int index);
    /// A horizontal drag has ended `translation` points from where it began.
    Q_INVOKABLE void handleSideDrag(double translation);
    Q_INVOKABLE void searchAction();
    /// The button of an empty feed, which leads to where that feed can be filled.
    Q_INVOKABLE void clickKK();

signals:
    void feedIndexChanged();

private:
    void viewDidLoad() override;
    void viewWillAppear() override;

    void resetData();
    void didUserBeenKickedOut();
    void remindOfIdentityCard();
    void routeLaunchAd();

    std::array<VideoFeed, 3> m_feeds;
    FeedPager m_pager;
    int m_feedIndex = Recommend;
};

} // namespace fenniq
