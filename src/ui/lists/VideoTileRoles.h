#pragma once

#include "service/models/VideoModels.h"
#include "ui/lists/Role.h"

namespace fenniq {

/// The roles that the `VideoTile` delegate reads: cover, title, likeText, durationText, nick and avatar.
Roles<HomeVideoModel> videoTileRoles();

} // namespace fenniq
