/*
 * Joins a feed of handed-over videos to a pager of its own, and closes the page when the viewer
 * asks to fetch again.
 */
#include "features/feed/pager/QVX_AcountVideoPlayController.h"

namespace fenniq {

QVX_AcountVideoPlayController::QVX_AcountVideoPlayController(Context &context, const route::VideoPager &route)
    : QVX_BaseViewController(context, "Feed/VideoPagerPage")
    , m_feed(context, route)
    , m_pager(*this, m_feed,
              {.toastsRefusedRights = true,
               .onRefetch = [this, refreshOpener = route.goVerbOrRefreshActionHandler] {
                   // The opener may have given no handler.
                   if (refreshOpener)
                       refreshOpener(false);
                   close();
               }})
{
}

} // namespace fenniq
