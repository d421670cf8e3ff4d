// Finding: the latest videos, the recommendation page and the search.

#include "demo-service/Site.h"
#include "demo-service/world/Records.h"

namespace fenniq::demo {
namespace {

// Fills the `top10` member, whose name clients see, so the length and the name belong together.
constexpr qsizetype topLength = 10;
constexpr qsizetype categoryLength = 6;

/// The heading of each category, and the title of the tag that fills it.
constexpr std::pair<const char *, const char *> categories[] = {
    {"治愈一下", "治愈"},
    {"追一场日落", "日落"},
    {"夜色正好", "夜色"},
    {"每帧都是壁纸", "壁纸"},
};

// Sent in this order, as nothing sorts it later: keep the degrees descending.
constexpr std::pair<const char *, int> hotKeywords[] = {
    {"极光", 286'400}, {"日落", 152'300}, {"山", 98'700},  {"治愈", 46'100}, {"海", 21'900},
    {"夜", 12'345},    {"森林", 9'860},   {"桃枝", 7'204}, {"壁纸", 5'318},  {"月亮", 2'047},
};

// Ids without a tag in the world are skipped, so the result may be shorter than `video.tags`.
QStringList tagTitles(World &world, const Video &video)
{
    QStringList titles;
    for (const qint64 id : video.tags) {
        if (const Tag *tag = world.tag(id))
            titles.append(tag->title);
    }
    return titles;
}

// Sorts a copy, so the world keeps its own order. `key` selects the member to sort by, such as
// `&Video::views` or `&Video::id`; videos with equal values stay in world order.
QList<Video> videosByDescending(const World &world, qint64 Video::*key)
{
    QList<Video> videos(world.videos.begin(), world.videos.end());
    std::ranges::stable_sort(videos, std::greater(), key);
    return videos;
}

QJsonObject feedItems(Call &call, const QList<Video> &videos)
{
    return call.page(videos, [&](const Video &video) { return call.feedItem(video); });
}

QJsonValue recommendations(Call &call)
{
    // Sorted once and shared: the top list takes its head, and each category filters a copy, which
    // keeps the order by views.
    const QList<Video> byViews = videosByDescending(call.world, &Video::views);
    const auto record = [&](const Video &video) { return call.json(video); };
    // The tag title must match exactly. A video with several of these tags appears in several
    // categories, and a category without videos is still sent, with empty `items`.
    const auto category = [&](const auto &names) {
        QList<Video> videos = byViews;
        videos.removeIf(
            [&](const Video &video) { return !tagTitles(call.world, video).contains(names.second); });
        return QJsonObject{{"name", names.first},
                           {"alias_name", names.second},
                           {"items", jsonList(videos.mid(0, categoryLength), record)}};
    };
    // The first line of the caption becomes the title, while the picture gets the whole caption:
    // "本周精选\n会跳舞的极光" is titled "本周精选".
    const auto banner = [&](int number, const QString &caption, const char *scheme, const char *link = "") {
        return linkRecord(caption.section('\n', 0, 0), call.world.urls.banner(number, caption), scheme, link);
    };
    return QJsonObject{{"ads1", QJsonArray{banner(1, "本周精选\n会跳舞的极光", "video://", "1002"),
                                           banner(2, "会员特惠（示例）\n好风景看个够", "buyvip://"),
                                           banner(7, "邀请好友\n好视频，一起看", "share://")}},
                       {"top10", jsonList(byViews.mid(0, topLength), record)},
                       {"cates", jsonList(categories, category)}};
}

/// Whether each word of `keywords` occurs in one of `texts`. Blanks alone match nothing.
bool mentions(const QStringList &texts, const QString &keywords)
{
    // `simplified` also turns tabs and line breaks into single spaces, so "极光 \t 夜" gives the two
    // words "极光" and "夜".
    const QStringList words = keywords.simplified().split(' ', Qt::SkipEmptyParts);
    // Matches parts of a text regardless of case. Each word is looked up by itself, so one may
    // occur in the title and another in a tag.
    const auto occurs = [&](const QString &word) {
        return !texts.filter(word, Qt::CaseInsensitive).isEmpty();
    };
    // `all_of` is true for an empty list, so without the first test a blank search would return
    // everything.
    return !words.isEmpty() && std::ranges::all_of(words, occurs);
}

QJsonValue searchVideos(Call &call)
{
    const QString keywords = call.text("keywords");
    return feedItems(call, call.world.videosWhere([&](const Video &video) {
        // A video whose author is not in the world can still be found by title and tags; the empty
        // nick matches no word.
        const Account *author = call.world.account(video.authorCode);
        return mentions(tagTitles(call.world, video) << video.title << (author ? author->nick : ""),
                        keywords);
    }));
}

QJsonValue searchTags(Call &call)
{
    QList<Tag> hits(call.world.tags.begin(), call.world.tags.end());
    hits.removeIf([&](const Tag &tag) { return !mentions({tag.title, tag.intro}, call.text("keywords")); });
    return call.page(hits, [&](const Tag &tag) {
        // The count covers all videos with the tag, not only those that match the keywords.
        const auto hasTag = [&](const Video &video) { return video.tags.contains(tag.id); };
        return QJsonObject{{"id", tag.id},
                           {"title", tag.title},
                           {"cover", tag.cover},
                           {"video_count", call.world.videosWhere(hasTag).size()}};
    });
}

QJsonValue searchUsers(Call &call)
{
    QList<Account> hits(call.world.accounts.begin(), call.world.accounts.end());
    // This search reads `nick`, not `keywords` as the other two do. Codes are searched as well, so
    // entering an account's code, or part of it, finds that account.
    hits.removeIf([&](const Account &user) { return !mentions({user.nick, user.code}, call.text("nick")); });
    // The caller is passed along because the profile is made for a particular viewer.
    return call.page(hits, [&](const Account &user) { return profileRecord(call.world, user, call.me()); });
}

} // namespace

void installFeatured(Site &site)
{
    // Ids grow with each video that is added.
    site.api("/app/api/video/lastest/pages",
             [](Call &call) { return feedItems(call, videosByDescending(call.world, &Video::id)); });
    site.api("/app/api/perfect/home", recommendations);
    site.api("/app/api/keywords/hot/top", [](Call &) {
        // `hotKeywords` is a constant, so searches do not change the degrees shown here.
        return jsonList(hotKeywords, [](const auto &hot) {
            return QJsonObject{{"name", hot.first}, {"hot_degree", hot.second}};
        });
    });
    site.api("/app/api/search/list", searchVideos);
    site.api("/app/api/search/tag", searchTags);
    site.api("/app/api/search/user/pages", searchUsers);
}

} // namespace fenniq::demo
