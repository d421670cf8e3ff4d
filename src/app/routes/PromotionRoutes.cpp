#include "app/routes/Bindings.h"
#include "features/promotion/activities/QVX_TempActsController.h"
#include "features/promotion/discover/QVX_CommissionController.h"
#include "features/promotion/share/QVX_ShareProfitController.h"
#include "features/promotion/share/QVX_ShareSkillController.h"
#include "features/promotion/tasks/QVX_TaskCenterController.h"

namespace fenniq {

void bindPromotionRoutes(Navigator &navigator)
{
    navigator.bind<route::Discover, QVX_CommissionController>();
    navigator.bind<route::TaskCentre, QVX_TaskCenterController>();
    navigator.bind<route::Activities, QVX_TempActsController>();
    navigator.bind<route::ShareProfit, QVX_ShareProfitController>();
    navigator.bind<route::ShareTips, QVX_ShareSkillController>();
}

} // namespace fenniq
