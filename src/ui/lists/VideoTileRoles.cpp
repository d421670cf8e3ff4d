/*
 * Plain members are named directly, as Role handles an absent one; the rest need a default before
 * they are formatted or opened, so no likes count as 0 and no author as a default-made user.
 */
#include "ui/lists/VideoTileRoles.h"

#include "core/Formats.h"

namespace fenniq {

Roles<HomeVideoModel> videoTileRoles()
{
    using Video = HomeVideoModel;
    return {
        {"cover", &Video::cover},
        {"title", &Video::title},
        {"likeText", [](const Video &video) { return formatCount(video.like.value_or(0)); }},
        {"durationText",
         [](const Video &video) { return durationText(video.duration.value_or(0)).trimmed(); }},
        {"nick", [](const Video &video) { return video.user.value_or(SimUserModel()).nick; }},
        {"avatar", [](const Video &video) { return video.user.value_or(SimUserModel()).avatar; }},
    };
}

} // namespace fenniq
