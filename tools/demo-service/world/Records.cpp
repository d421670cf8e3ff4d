/*
 * Turns accounts and videos into the JSON objects of the API. The user records build on each
 * other: the short one grows into the profile, and the profile into what users see of themselves,
 * so a key added to a smaller record also appears in the larger ones. A video record is written
 * for one viewer, whose likes, follows and purchases decide part of it, and embeds its author's
 * short record.
 */
#include "demo-service/world/Records.h"

namespace fenniq::demo {
namespace {

constexpr int freeViews = 10;

// The price is checked before membership, so membership doesn't open a video that costs coins. A
// member who has not bought a video priced at 20 gets key 1002. The author and a viewer who bought
// it pass both checks.
QJsonObject rights(const Video &video, const Account &viewer)
{
    const bool owned = video.authorCode == viewer.code || viewer.purchases.contains(video.id);
    if (!owned && video.coins > 0)
        return {{"key", 1002}, {"info", "需要购买"}};
    if (!owned && video.membersOnly && !viewer.isVip())
        return {{"key", 1001}, {"info", "仅可试看"}};
    return {{"key", 200}, {"info", "可以观看"}};
}

} // namespace

QString serverTime(const QDateTime &time)
{
    // The offset is fixed at UTC+8, whatever the zone of the machine: 20:30 UTC is written as
    // 04:30:00 of the next day.
    return time.toOffsetFromUtc(8 * 3600).toString("yyyy-MM-dd HH:mm:ss");
}

QDateTime minutesAgo(qint64 minutes)
{
    return QDateTime::currentDateTimeUtc().addSecs(-60 * minutes);
}

QJsonObject videoRecord(World &world, const Video &video, const Account &viewer)
{
    QJsonArray category;
    for (const qint64 id : video.tags) {
        // An id that no tag has is left out of the list; the record is still written.
        if (const Tag *tag = world.tag(id))
            category.append(QJsonObject{{"type_id", id}, {"title", tag->title}});
    }
    QJsonObject record{{"id", video.id},
                       {"title", video.title},
                       {"cover", video.cover},
                       {"mu", video.play},
                       {"like", video.likes},
                       {"coins", video.coins},
                       {"comment", video.comments.size()},
                       {"duration", Clip::seconds},
                       {"is_my_like", viewer.likes.contains(video.id)},
                       {"category", category},
                       {"video_surplus", freeViews},
                       {"auth_err", rights(video, viewer)}};
    // If no account has the author's code, the record goes out without "uid" and "user".
    if (const Account *author = world.account(video.authorCode)) {
        record["uid"] = QString::number(author->id);
        record["user"] = shortUserRecord(*author, viewer);
    }
    return record;
}

QJsonObject shortUserRecord(const Account &user, const Account &viewer)
{
    return {{"code", user.code},
            {"nick", user.nick},
            {"avatar", user.avatar},
            {"is_focus", viewer.follows.contains(user.code)}};
}

QJsonObject profileRecord(const World &world, const Account &user, const Account &viewer)
{
    QJsonObject record = shortUserRecord(user, viewer);
    // The same fact as "is_focus" in the short record, under a second key, so the two must stay
    // equal.
    record["is_attention"] = viewer.follows.contains(user.code);
    record["intro"] = user.intro;
    record["gender"] = user.gender;
    record["creator_level"] = user.creatorLevel;
    record["like"] = world.likesOf(user);
    record["flow"] = user.follows.size();
    record["fans"] = world.fansOf(user);
    return record;
}

QJsonObject ownRecord(const World &world, const Account &user)
{
    // The user is passed as their own viewer, so the follow flags tell whether they follow
    // themselves.
    QJsonObject record = profileRecord(world, user, user);
    record["account_qrcode_content"] = user.identityCard;
    record["bind_mobile"] = user.phone;
    record["live_code"] = user.city;
    record["channel_code"] = user.channel;
    record["parent_uid"] = user.parentCode;
    record["has_parent"] = user.parentCode.isEmpty() ? "n" : "y";
    // Accounts that name this user as their parent are counted on the spot and added to the stored
    // number, so there is no counter to update when one joins.
    record["invite"] =
        user.otherInvitees + qint64(std::ranges::count(world.accounts, user.code, &Account::parentCode));
    record["coins"] = user.coins;
    record["is_vip"] = user.isVip() ? "y" : "n";
    record["vip_days_surplus"] = user.vipDays;
    record["user_vip_level"] = user.isVip() ? 1 : 0;
    record["vip_title"] = user.isVip() ? "尊享会员" : "";
    // For others the key is absent, not empty.
    if (user.isVip())
        record["play_num_notice"] = QString("无限观看，剩余%1天").arg(user.vipDays);
    record["video_surplus"] = freeViews;
    record["max_comment"] = user.commentQuota();
    record["comment_used"] = user.commentsToday;
    // Clamped, so that a quota that shrinks below what was used today gives 0: with a quota of 3
    // and 5 used, not -2.
    record["comment_surplus"] = std::max(0, user.commentQuota() - user.commentsToday);
    for (const char *name : {"creator_coin", "creator_total_coin", "creator_income", "creator_total_income"})
        record[name] = user.creatorCoins;
    return record;
}

QJsonObject linkRecord(const QString &title, const QString &cover, const QString &scheme, const QString &link)
{
    return {{"title", title}, {"cover", cover}, {"scheme", scheme}, {"link", link}};
}

} // namespace fenniq::demo
