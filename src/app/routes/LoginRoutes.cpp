#include "app/routes/Bindings.h"

namespace fenniq {

void bindLoginRoutes(Navigator &) {}

} // namespace fenniq
