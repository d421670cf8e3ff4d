/*
 * Builds the featured tab's two pages on construction, the latest videos first and the
 * recommendations second, each with its own title.
 */
#include "features/featured/tab/QVX_JXController.h"

#include "features/featured/tab/QVX_NewVideosController.h"
#include "features/featured/tab/QVX_RecommendController.h"

namespace fenniq {

QVX_JXController::QVX_JXController(Context &context)
    : VCPageController(context, "Featured/FeaturedPage")
{
    addPage<QVX_NewVideosController>("最新");
    addPage<QVX_RecommendController>("推荐");
}

} // namespace fenniq
