#pragma once

#include "features/feed/pager/FeedPager.h"

namespace fenniq {

/// The service's latest videos as a full-screen feed, inside the featured tab.
class QVX_NewVideosController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the featured tab")
    Q_PROPERTY(fenniq::FeedPager *pager READ pager CONSTANT)

public:
    explicit QVX_NewVideosController(Context &context);

    FeedPager *pager() { return &m_pager; }

private:
    void viewDidLoad() override;

    VideoFeed m_videos;
    FeedPager m_pager{*this, m_videos, {}};
};

} // namespace fenniq
