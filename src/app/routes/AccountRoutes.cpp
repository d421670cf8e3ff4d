#include "app/routes/Bindings.h"

namespace fenniq {

void bindAccountRoutes(Navigator &) {}

} // namespace fenniq
