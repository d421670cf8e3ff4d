#include "app/routes/Bindings.h"

#include "features/creator/centre/QVX_AuthorCenterController.h"
#include "features/creator/import/QVX_UpSelectController.h"
#include "features/creator/works/QVX_MyWorkController.h"

namespace fenniq {

void bindCreatorRoutes(Navigator &navigator)
{
    navigator.bind<route::CreatorCentre, QVX_AuthorCenterController>();
    navigator.bind<route::MyWorks, QVX_MyWorkController>();
    navigator.bind<route::UploadSelection, QVX_UpSelectController>();
}

} // namespace fenniq
