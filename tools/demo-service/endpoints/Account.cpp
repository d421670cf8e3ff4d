/*
 * Answers requests about the signed-in user's own lists, flavour tags, profile and creator level.
 * The handlers are registered through Site::api, so they run with a known user and under the
 * world's lock, which keeps their references to accounts and tags valid. They change the account
 * in place and return the answer's "data", or leave through refuse. Video counts are worked out
 * from the world's videos at each request and are not stored.
 */
#include "core/Text.h"
#include "demo-service/Site.h"

namespace fenniq::demo {
namespace {

constexpr qsizetype tagLimit = 6;
constexpr qsizetype shelfLength = 8;
constexpr int presetAvatars = 15;
constexpr qsizetype worksToApply = 3;

// The ids are a copy, so dropping those without a video leaves the user's own list alone. They are
// dropped before paging, so that gaps take no places on a page.
QJsonObject videoPage(Call &call, QList<qint64> ids)
{
    ids.removeIf([&](qint64 id) { return !call.world.video(id); });
    return call.page(ids, [&](qint64 id) { return call.json(call.video(id)); });
}

qsizetype worksOf(const World &world, const QString &code)
{
    return std::ranges::count(world.videos, code, &Video::authorCode);
}

QJsonObject followedUsers(Call &call)
{
    // The list belongs to the account in "user_code", which need not be the caller.
    return call.page(call.account(call.text("user_code")).follows, [&](const QString &code) {
        const Account &user = call.account(code);
        return QJsonObject{{"user_code", code},
                           {"nick", user.nick},
                           {"avatar", user.avatar},
                           {"video_count", worksOf(call.world, code)}};
    });
}

// Flavour tags

const Tag &tagOf(Call &call, qint64 id)
{
    const Tag *tag = call.world.tag(id);
    // refuse does not return, so the pointer is followed only when the tag exists.
    if (!tag)
        refuse("口味不存在");
    return *tag;
}

const Tag &askedTag(Call &call)
{
    // This id arrives as text, unlike the two in replaceTag. Text that is no number becomes 0 and
    // is looked up like any other id.
    return tagOf(call, call.text("tag_id").toLongLong());
}

QList<Video> videosOf(const World &world, const Tag &tag)
{
    return world.videosWhere([&](const Video &video) { return video.tags.contains(tag.id); });
}

QJsonObject tagRecord(Call &call, const Tag &tag)
{
    return {{"id", tag.id},
            {"title", tag.title},
            {"cover", tag.cover},
            {"total_video", videosOf(call.world, tag).size()},
            {"is_followed", call.me().tags.contains(tag.id)}};
}

QJsonObject shelfRecord(Call &call, const Tag &tag)
{
    // mid stops at the end of the list, so a tag with three videos gives a shelf of three.
    const QList<Video> videos = videosOf(call.world, tag).mid(0, shelfLength);
    return {{"tag_id", tag.id},
            {"title", tag.title},
            {"videos", jsonList(videos, [&](const Video &video) { return call.json(video); })}};
}

QJsonValue toggleTag(Call &call)
{
    const qint64 id = askedTag(call).id;
    QList<qint64> &collected = call.me().tags;
    // Null tells the client that the limit is reached. Only adding is blocked: with six tags
    // collected, a seventh gives null, while asking for one of the six still removes it.
    if (!collected.contains(id) && collected.size() >= tagLimit)
        return QJsonValue::Null;
    return QJsonObject{{"operate_name", toggle(collected, id) ? "收藏" : "取消"}};
}

QJsonObject replaceTag(Call &call)
{
    // The "source" is the new tag and the "target" the collected one that makes way. With 4, 9, 2
    // collected, target 9 and source 5 give 4, 5, 2. The place is kept and the number of tags does
    // not change, so the limit needs no check. An unknown new tag is refused, while a target that
    // is not collected, or a new tag that already is, gives "fail".
    const qint64 wanted = tagOf(call, call.integer("source_tag_id")).id;
    QList<qint64> &collected = call.me().tags;
    const qsizetype place = collected.indexOf(call.integer("target_tag_id"));
    if (place < 0 || collected.contains(wanted))
        return {{"result", "fail"}};
    collected[place] = wanted;
    return {{"result", "success"}};
}

void installTags(Site &site)
{
    site.api("/app/api/tag/pages", [](Call &call) {
        return call.page(call.world.tags, [&](const Tag &tag) { return tagRecord(call, tag); });
    });
    site.api("/app/api/tag/my", [](Call &call) {
        return jsonList(call.me().tags, [&](qint64 id) { return tagRecord(call, tagOf(call, id)); });
    });
    site.api("/app/api/tag/home/user", [](Call &call) {
        return jsonList(call.me().tags, [&](qint64 id) { return shelfRecord(call, tagOf(call, id)); });
    });
    site.api("/app/api/tag/detail", [](Call &call) {
        const Tag &tag = askedTag(call);
        // A number here, whereas is_followed in tagRecord is a flag.
        return QJsonObject{{"is_focus", int(call.me().tags.contains(tag.id))},
                           {"detail", QJsonObject{{"title", tag.title}, {"description", tag.intro}}}};
    });
    site.api("/app/api/tag/video/pages", [](Call &call) {
        return call.page(videosOf(call.world, askedTag(call)),
                         [&](const Video &video) { return call.json(video); });
    });
    site.api("/app/api/tag/focus", toggleTag);
    site.api("/app/api/tag/exchange/focus", replaceTag);
}

// Profile

QString presetName(int number)
{
    // presets sends these names and avatarAddress compares against them, so both must use this
    // function.
    return QString("avatars/%1").arg(number);
}

QJsonArray presets(Call &call)
{
    QJsonArray list;
    for (int number = 0; number < presetAvatars; ++number)
        list.append(
            QJsonObject{{"group_url", presetName(number)}, {"full_url", call.world.urls.avatar(number)}});
    return list;
}

/// The address of the preset that `value` names, or `value` itself for a member's own picture.
QString avatarAddress(Call &call, const QString &value)
{
    // Presets are tried first, because they need no membership.
    for (int number = 0; number < presetAvatars; ++number) {
        if (value == presetName(number))
            return call.world.urls.avatar(number);
    }
    if (!call.me().isVip())
        refuse("开通会员后才能使用自己的图片");
    // The added slash makes the prefix end at a whole path segment: with pictures under /p, an
    // address under /p2 does not pass.
    if (!value.startsWith(call.world.urls.pictures + "/") && !value.startsWith(call.world.urls.uploads + "/"))
        refuse("头像不存在");
    return value;
}

QJsonValue updateProfile(Call &call)
{
    // Nick and gender are checked before the first write, and avatarAddress refuses before its
    // result is assigned, so a refused update leaves the account unchanged.
    Account &me = call.me();
    const QString nick = call.text("nick");
    const int gender = call.text("gender").toInt();
    // A nick that stays the same is not checked, so an account whose nick breaks the rule can
    // still change its other fields.
    if (nick != me.nick && (nick.isEmpty() || characterCount(nick) > 8))
        refuse("昵称须为1到8个字");
    // Text that is no number turns into 0 and is refused here as well.
    if (gender < 1 || gender > 3)
        refuse("性别有误");
    // The picture and the city are optional; when absent, the old values stay.
    if (call.has("avatar"))
        me.avatar = avatarAddress(call, call.text("avatar"));
    if (call.has("live_code"))
        me.city = call.text("live_code");
    me.nick = nick;
    me.gender = gender;
    return true;
}

// Creator levels

QJsonObject levelCentre(Call &call)
{
    QJsonArray rules;
    // Level 3, for example, gives prices of 1-60, 11 videos a day, a ratio of 40 and 6 extra.
    // Level 0 gives free videos only, 2 a day and no share.
    for (int level = 0; level <= 5; ++level) {
        rules.append(QJsonObject{{"level", level},
                                 {"coin_desc", level == 0 ? "仅免费" : QString("1-%1").arg(20 * level)},
                                 {"day_max_video", 2 + 3 * level},
                                 {"commission_ratio", level == 0 ? 0 : 25 + 5 * level},
                                 {"day_addon_num", 2 * level}});
    }
    const Account &me = call.me();
    return {{"user_code", me.code},
            {"nick", me.nick},
            {"level", me.creatorLevel},
            {"total_income", me.creatorCoins},
            {"published_video", worksOf(call.world, me.code)},
            {"require_video", worksToApply},
            {"rule_text", QString("1. 发布 %1 部作品后，即可申请成为创作者。\n"
                                  "2. 等级随作品数量和获赞提升，等级越高，分成越多。\n"
                                  "3. 本页的规则和数字均为示例。")
                              .arg(worksToApply)},
            {"rule_table", rules}};
}

QJsonObject applyAsCreator(Call &call)
{
    Account &me = call.me();
    // Level 0 means not yet a creator, so any higher level has applied before.
    if (me.creatorLevel > 0)
        refuse("您已经是创作者了");
    // The same constant feeds require_video and the rule text in levelCentre, so what is shown and
    // what is enforced stay equal.
    if (worksOf(call.world, me.code) < worksToApply)
        refuse("作品数量不足");
    me.creatorLevel = 1;
    return {{"msg", "申请已通过"}};
}

} // namespace

void installAccount(Site &site)
{
    site.api("/app/api/video/like/list", [](Call &call) { return videoPage(call, call.me().likes); });
    site.api("/app/api/video/my/bought/pages",
             [](Call &call) { return videoPage(call, call.me().purchases); });
    site.api("/app/api/relation/follow/user/pages", followedUsers);
    installTags(site);
    site.api("/app/api/user/default/avatars", presets);
    site.api("/app/api/user/update", updateProfile);
    site.api("/app/api/creator/level/center", levelCentre);
    site.api("/app/api/creator/apply", applyAsCreator);
}

} // namespace fenniq::demo
