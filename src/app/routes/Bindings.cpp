#include "app/routes/Bindings.h"

#include "app/QVX_TabBarViewController.h"

namespace fenniq {

void bindRoutes(Navigator &navigator)
{
    navigator.bind<route::MainTabs, QVX_TabBarViewController>();

    bindFeedRoutes(navigator);
    bindFeaturedRoutes(navigator);
    bindAccountRoutes(navigator);
    bindLoginRoutes(navigator);
    bindPaymentsRoutes(navigator);
    bindPromotionRoutes(navigator);
    bindMessagesRoutes(navigator);
    bindCreatorRoutes(navigator);
}

} // namespace fenniq
