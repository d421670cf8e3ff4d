#pragma once

#include "service/models/VideoModels.h"

#include <variant>

namespace fenniq {

/// One screen of a feed: a video or an advert.
struct FeedItem {
    std::variant<HomeVideoModel, AdVideoModel> content;
    /// Just after a like the count is shown in full, so that the one more or less can be seen.
    bool showsExactLikes = false;

    HomeVideoModel *video() { return std::get_if<HomeVideoModel>(&content); }
    const HomeVideoModel *video() const { return std::get_if<HomeVideoModel>(&content); }
    const AdVideoModel *advert() const { return std::get_if<AdVideoModel>(&content); }

    /// Reads an element {"type", "video"} of a feed; nothing when it is malformed.
    static std::optional<FeedItem> read(const QJsonValue &element);
};

/// The tags of `video` that can be shown and opened.
QList<HomeCateModel> usableTags(const HomeVideoModel &video);

} // namespace fenniq
