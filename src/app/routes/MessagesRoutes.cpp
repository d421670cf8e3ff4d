#include "app/routes/Bindings.h"

namespace fenniq {

void bindMessagesRoutes(Navigator &) {}

} // namespace fenniq
