#include "app/routes/Bindings.h"

namespace fenniq {

void bindFeedRoutes(Navigator &) {}

} // namespace fenniq
