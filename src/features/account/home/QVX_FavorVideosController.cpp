/*
 * Fills one grid with either liked or bought videos. The kind given at construction picks the
 * paged request, and later the text for an empty grid. A tap opens the pager on the grid's own
 * list model, not on a copy.
 */
#include "features/account/home/QVX_FavorVideosController.h"

#include "service/api/MinePageApi.h"
#include "service/api/UploadPageApi.h"
#include "ui/lists/VideoPagerRoute.h"
#include "ui/lists/VideoTileRoles.h"

namespace fenniq {
namespace {

// Fixes the third argument at 0, which leaves a function of page and page size, the form that
// `Paging` takes as its request.
Request likedPage(int page, int pageSize)
{
    return MinePageApi::MyLikeVideos(page, pageSize, 0);
}

} // namespace

QVX_FavorVideosController::QVX_FavorVideosController(Context &context, Kind kind)
    : AccountList(context, "Account/AccountVideos")
    , m_kind(kind)
    , m_cateModels(context,
                   // Only a whole number counts as the total.
                   kind == Kind::Liked
                       ? Paging{.request = likedPage, .readTotal = wholeNumber}
                       : Paging{.request = UploadPageApi::BoughtList, .readTotal = wholeNumber},
                   videoTileRoles())
{
}

QString QVX_FavorVideosController::emptyText() const
{
    return m_kind == Kind::Liked ? "暂无喜欢的视频，去点击喜欢视频吧" : "暂无购买的视频，去看看吧";
}

void QVX_FavorVideosController::openPlayer(int row)
{
    skipNextReload();
    openVideoPager(navigator(), m_cateModels, row);
}

} // namespace fenniq
