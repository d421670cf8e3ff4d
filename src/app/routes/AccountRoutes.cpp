#include "app/routes/Bindings.h"

#include "features/account/home/QVX_AcountNewController.h"
#include "features/account/level/QVX_LvlCenterController.h"
#include "features/account/tags/QVX_KWDetailController.h"
#include "features/account/tags/QVX_MyKWController.h"

namespace fenniq {

void bindAccountRoutes(Navigator &navigator)
{
    navigator.bind<route::AccountTab, QVX_AcountNewController>();
    navigator.bind<route::TagDetail, QVX_KWDetailController>();
    navigator.bind<route::MyTags, QVX_MyKWController>();
    navigator.bind<route::LevelCentre, QVX_LvlCenterController>();
}

} // namespace fenniq
