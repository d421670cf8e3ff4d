#pragma once

#include "service/models/VideoModels.h"
#include "ui/lists/Role.h"

namespace fenniq {

/// The roles of a video's tile: cover, title and likeText, which `VideoTile` reads, and durationText, nick
/// and avatar for the cells that also show the length and the author.
Roles<HomeVideoModel> videoTileRoles();

} // namespace fenniq
