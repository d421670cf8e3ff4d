#include "features/featured/tab/QVX_NewVideosController.h"

#include "service/api/HomePageApi.h"

namespace fenniq {

QVX_NewVideosController::QVX_NewVideosController(Context &context)
    : QVX_BaseViewController(context, "Featured/LatestVideos")
    , m_videos(context, Paging{.request = HomePageApi::NewList, .pageSize = 30, .end = Paging::End::Never})
{
}

void QVX_NewVideosController::viewDidLoad()
{
    m_videos.loadIfEmpty();
    // The videos carry the rights and likes of the account that asked for them.
    connect(&services().session, &Session::kUserLoginSuccessfully, this, [this] {
        m_pager.reset();
        m_videos.loadIfEmpty();
    });
}

} // namespace fenniq
