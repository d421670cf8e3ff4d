/*
 * Keeps a flavour tag as plain data, together with what the tag lists share: the route to its
 * page, a test for finding it by id, and the roles that a row shows.
 */
#pragma once

#include "service/models/Mapper.h"
#include "ui/lists/Role.h"
#include "ui/navigation/Routes.h"

namespace fenniq {

inline const QString kTagLimitText = QStringLiteral("目前最多只能收藏6种口味");

/// A flavour tag as the lists of tags show it.
struct FlavourTag {
    QString id;
    QString title;
    QString cover;
    std::optional<QString> total_video;
    bool is_followed = false;

    FENNIQ_FIELDS(id, title, cover, total_video, is_followed)

    route::TagDetail detailRoute() const { return {.kwDic = {{"id", id}, {"title", title}}}; }

    // The test keeps its own copy of the id, so it outlives the tag that the id was taken from.
    static auto withId(const QString &id)
    {
        return [id](const FlavourTag &tag) { return tag.id == id; };
    }

    static Roles<FlavourTag> roles()
    {
        return {
            {"title", &FlavourTag::title},
            {"cover", &FlavourTag::cover},
            {"collected", &FlavourTag::is_followed},
            {"countText",
             [](const FlavourTag &tag) {
                 // An unknown count gives no text instead of a zero; a count of "12" gives
                 // "共12个视频".
                 return tag.total_video ? QString("共%1个视频").arg(*tag.total_video) : QString();
             }},
        };
    }
};

} // namespace fenniq
