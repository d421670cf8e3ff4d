#include "app/routes/Bindings.h"

#include "features/featured/search/QVX_SearchMainController.h"
#include "features/featured/tab/QVX_JXController.h"

namespace fenniq {

void bindFeaturedRoutes(Navigator &navigator)
{
    navigator.bind<route::FeaturedTab, QVX_JXController>();
    navigator.bind<route::Search, QVX_SearchMainController>();
}

} // namespace fenniq
