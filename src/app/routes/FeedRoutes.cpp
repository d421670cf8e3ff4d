#include "app/routes/Bindings.h"

#include "features/feed/author/QVX_UserMCenterController.h"
#include "features/feed/comments/QVX_CommentsMController.h"
#include "features/feed/home/QVX_HomeViewController.h"
#include "features/feed/pager/QVX_AcountVideoPlayController.h"

namespace fenniq {

void bindFeedRoutes(Navigator &navigator)
{
    navigator.bind<route::HomeTab, QVX_HomeViewController>();
    navigator.bind<route::VideoPager, QVX_AcountVideoPlayController>();
    navigator.bind<route::Comments, QVX_CommentsMController>();
    navigator.bind<route::Author, QVX_UserMCenterController>();
}

} // namespace fenniq
