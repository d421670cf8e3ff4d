#pragma once

#include "features/feed/pager/FeedPager.h"

namespace fenniq {

/// Plays a list of videos that another page hands over: the page behind every tile and "video://" link.
class QVX_AcountVideoPlayController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by its route")
    Q_PROPERTY(fenniq::FeedPager *pager READ pager CONSTANT)

public:
    QVX_AcountVideoPlayController(Context &context, const route::VideoPager &route);

    FeedPager *pager() { return &m_pager; }

private:
    VideoFeed m_feed;
    FeedPager m_pager;
};

} // namespace fenniq
