#pragma once

#include "features/feed/pager/FeedPager.h"

namespace fenniq {

/// The landscape page: a second view of a pager's current video, with the same player and buttons.
class CHorizonPlayController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by a pager")
    Q_PROPERTY(fenniq::FeedPager *pager MEMBER m_pager CONSTANT)

public:
    CHorizonPlayController(Context &context, FeedPager &pager)
        : QVX_BaseViewController(context, "Feed/LandscapePage")
        , m_pager(&pager)
    {
    }

    bool landscape() const override { return true; }

private:
    FeedPager *m_pager; ///< Of a page below this one, which therefore goes later.
};

} // namespace fenniq
