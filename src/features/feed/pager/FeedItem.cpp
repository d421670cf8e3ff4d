/*
 * Turns the JSON of a feed into typed items and picks out the tags of a video worth showing.
 */
#include "features/feed/pager/FeedItem.h"

namespace fenniq {

std::optional<FeedItem> FeedItem::read(const QJsonValue &element)
{
    const QJsonValue type = element["type"];
    const QJsonValue record = element["video"];
    if (!type.isString() || !record.isObject())
        return std::nullopt;
    // Every other type string is read as an advert.
    if (type.toString() == "v")
        return FeedItem{*fromJson<HomeVideoModel>(record)};
    return FeedItem{*fromJson<AdVideoModel>(record)};
}

QList<HomeCateModel> usableTags(const HomeVideoModel &video)
{
    QList<HomeCateModel> tags = video.category.value_or(QList<HomeCateModel>());
    // FeedCard dereferences the title without a check.
    tags.removeIf([](const HomeCateModel &tag) { return !tag.type_id || !tag.title; });
    return tags;
}

} // namespace fenniq
