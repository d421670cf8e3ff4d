#include "app/routes/Bindings.h"

namespace fenniq {

void bindPromotionRoutes(Navigator &) {}

} // namespace fenniq
