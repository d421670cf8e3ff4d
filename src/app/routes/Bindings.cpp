#include "app/routes/Bindings.h"

#include "app/QVX_TabBarViewController.h"
#include "ui/web/WebKitController.h"

namespace fenniq {

void bindRoutes(Navigator &navigator)
{
    navigator.bind<route::MainTabs, QVX_TabBarViewController>();
    navigator.bind<route::Web, WebKitController>();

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
