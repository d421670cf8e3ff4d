#pragma once

#include "ui/navigation/Navigator.h"

namespace fenniq {

/// Tells the navigator which page each route leads to.
void bindRoutes(Navigator &navigator);

void bindFeedRoutes(Navigator &navigator);
void bindFeaturedRoutes(Navigator &navigator);
void bindAccountRoutes(Navigator &navigator);
void bindLoginRoutes(Navigator &navigator);
void bindPaymentsRoutes(Navigator &navigator);
void bindPromotionRoutes(Navigator &navigator);
void bindMessagesRoutes(Navigator &navigator);
void bindCreatorRoutes(Navigator &navigator);

} // namespace fenniq
