#include "app/routes/Bindings.h"

namespace fenniq {

void bindCreatorRoutes(Navigator &) {}

} // namespace fenniq
