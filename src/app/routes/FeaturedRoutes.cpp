#include "app/routes/Bindings.h"

namespace fenniq {

void bindFeaturedRoutes(Navigator &) {}

} // namespace fenniq
