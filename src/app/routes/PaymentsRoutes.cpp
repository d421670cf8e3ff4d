#include "app/routes/Bindings.h"

namespace fenniq {

void bindPaymentsRoutes(Navigator &) {}

} // namespace fenniq
