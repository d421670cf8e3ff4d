/*
 * Gives the same keyword to three tabs, in the order in which they appear. The tabs do the
 * searching, each with its own list.
 */
#include "features/featured/search/QVX_SearchDetailController.h"

#include "features/featured/search/SearchResults.h"

namespace fenniq {

QVX_SearchDetailController::QVX_SearchDetailController(Context &context, const QString &searchkey)
    : VCPageController(context, "Featured/SearchResultsPage")
    , m_searchkey(searchkey)
{
    addPage<QVX_SearchVideoController>("视频", searchkey);
    addPage<QVX_SearchKWController>("口味", searchkey);
    addPage<QVX_SearchUserController>("用户", searchkey);
}

} // namespace fenniq
