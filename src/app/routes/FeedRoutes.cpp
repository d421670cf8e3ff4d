#include "app/routes/Bindings.h"

#include "features/feed/author/QVX_UserMCenterController.h"
#include "features/feed/comments/QVX_CommentsMController.h"

namespace fenniq {

void bindFeedRoutes(Navigator &navigator)
{
    navigator.bind<route::Author, QVX_UserMCenterController>();
    navigator.bind<route::Comments, QVX_CommentsMController>();
}

} // namespace fenniq
