/*
 * Loads one author's works page by page into a tile list, opens the pager at a tapped tile, and
 * writes the follow state it is given into the loaded works.
 */
#include "features/feed/author/QVX_MCenterVideosController.h"

#include "service/api/HomePageApi.h"
#include "ui/lists/VideoPagerRoute.h"
#include "ui/lists/VideoTileRoles.h"

namespace fenniq {

QVX_MCenterVideosController::QVX_MCenterVideosController(Context &context, const QString &authorCode)
    : QVX_BaseViewController(context, "Feed/AuthorWorks")
    , m_cateModels(context,
                   {.request = std::bind_front(HomePageApi::otherUserVideos, authorCode),
                    .failure = Paging::Failure::ShowsEmptyView},
                   videoTileRoles())
{
}

void QVX_MCenterVideosController::setFollowing(bool following)
{
    // The first function leaves out works without a user, because the second dereferences that
    // user unchecked.
    m_cateModels.update([](const HomeVideoModel &video) { return video.user.has_value(); },
                        [following](HomeVideoModel &video) { video.user->is_focus = following; });
}

void QVX_MCenterVideosController::play(int row)
{
    openVideoPager(navigator(), m_cateModels, row);
}

} // namespace fenniq
