// Watching: the home feeds, a video's rights, likes, follows, purchases, comments, authors and the clips.

#include "demo-service/endpoints/Feed.h"

#include "demo-service/Site.h"
#include "demo-service/world/Records.h"

namespace fenniq::demo {
namespace {

// Takes the ids the world holds at this moment; videos added later do not enter the feed by
// themselves.
void recommendSamples(World &world)
{
    auto &feed = world.state<Recommendations>();
    for (const Video &video : world.videos)
        feed.entries.append(video.id);
    // Makes the advert the ninth entry, within the first batch of ten. The world must hold at
    // least eight videos, or the index lies beyond the end of the list. No video may have id 0,
    // which stands for the advert.
    feed.entries.insert(8, Recommendations::advert);
    feed.advertRecord =
        linkRecord("示例广告 · 开通会员，好风景看个够", world.urls.cover(Clip::advert), "buyvip://");
    feed.advertRecord["play"] = world.urls.play(Clip::advert);
    // `registerDevice` sends these links as `ads_guide`.
    world.guideLinks = {linkRecord("会员限时特惠（示例）", world.urls.badge(0, "惠"), "buyvip://")};
}

QJsonValue recommended(Call &call)
{
    auto &feed = call.world.state<Recommendations>();
    // A reference, so the loop below moves the stored position itself. A token seen for the first
    // time starts at 0. Nothing may insert into `positions` while the reference is in use.
    qsizetype &next = feed.positions[call.request.headers["x-token"]];
    // Starts over only between requests, never within a batch: 25 entries come as 10, 10 and 5,
    // then as 10 from the start again.
    if (feed.endless && next >= feed.entries.size())
        next = 0;
    QJsonArray batch;
    // An id whose video is gone is passed over without taking a place in the batch.
    for (; next < feed.entries.size() && batch.size() < feed.batchSize; ++next) {
        if (feed.entries[next] == Recommendations::advert)
            batch.append(QJsonObject{{"type", "ad"}, {"video", feed.advertRecord}});
        else if (const Video *video = call.world.video(feed.entries[next]))
            batch.append(call.feedItem(*video));
    }
    return batch;
}

QJsonValue feedPage(Call &call, const std::function<bool(const Video &)> &test)
{
    return call.page(call.world.videosWhere(test), [&](const Video &video) { return call.feedItem(video); });
}

QJsonValue ofFollowedAuthors(Call &call)
{
    const Account &me = call.me();
    return feedPage(call, [&](const Video &video) { return me.follows.contains(video.authorCode); });
}

QJsonValue ofCollectedTags(Call &call)
{
    const Account &me = call.me();
    // One collected tag is enough, and a video with several of them is still listed once.
    return feedPage(call, [&](const Video &video) {
        return std::ranges::any_of(video.tags, [&](qint64 tag) { return me.tags.contains(tag); });
    });
}

QJsonValue like(Call &call)
{
    Video &video = call.video(call.integer("video_id"));
    // `toggle` reports the new state, so the video's count moves together with the caller's list:
    // a first request adds one and returns 1, a second takes it back and returns 0.
    const bool liked = toggle(call.me().likes, video.id);
    video.likes += liked ? 1 : -1;
    return int(liked);
}

QJsonValue follow(Call &call)
{
    const Account &other = call.account(call.text("to_user_id"));
    // Comparing addresses works because both calls return references to the accounts in the world,
    // not copies.
    if (&other == &call.me())
        refuse("不能关注自己");
    return int(toggle(call.me().follows, other.code));
}

QJsonValue buy(Call &call)
{
    Account &me = call.me();
    const Video &video = call.video(call.integer("video_id"));
    if (video.coins <= 0)
        refuse("该视频无需购买");
    // Buying again costs nothing and returns the unchanged balance. For a video of 30 coins, the
    // first request takes 30 from the buyer and adds 30 to the author's `creatorCoins`.
    if (!me.purchases.contains(video.id)) {
        // Paying comes first, so a purchase that cannot be paid is neither recorded nor credited
        // to the author.
        if (!me.changeCoins(-video.coins, "购买视频《" + video.title.left(16) + "》"))
            refuse("金币余额不足");
        me.purchases.prepend(video.id);
        if (Account *author = call.world.account(video.authorCode))
            author->creatorCoins += video.coins;
    }
    return QJsonObject{{"video_id", video.id}, {"coins", me.coins}};
}

// Shared by reading and writing comments, so both accept the same `module` and find the video the
// same way.
Video &commentedVideo(Call &call)
{
    if (call.text("module") != "video")
        refuse("参数错误：module", 422);
    return call.video(call.text("svalue").toLongLong());
}

QJsonValue comments(Call &call)
{
    return call.page(commentedVideo(call).comments, [&](const Comment &comment) {
        return QJsonObject{{"id", comment.id},
                           {"module", "video"},
                           {"content", comment.content},
                           {"created_at", serverTime(comment.time)},
                           {"user", call.json(call.account(comment.authorCode))}};
    });
}

QJsonValue writeComment(Call &call)
{
    Account &me = call.me();
    Video &video = commentedVideo(call);
    // Trimming serves only this test; the comment is stored as it was sent.
    if (call.text("content").trimmed().isEmpty())
        refuse("评论不能为空", 422);
    if (me.commentsToday >= me.commentQuota())
        refuse("今日评论次数已用完");
    // Counted only after all checks, so refused comments do not use up the quota.
    ++me.commentsToday;
    video.comments.prepend({call.world.nextId(), me.code, call.text("content"), minutesAgo(0)});
    // The new comment was prepended, so it is the first; this also makes `comments` list the
    // newest first.
    return QJsonObject{{"id", video.comments.first().id}};
}

QJsonValue works(Call &call)
{
    const QString code = call.account(call.text("code")).code;
    return call.page(call.world.videosWhere([&](const Video &video) { return video.authorCode == code; }),
                     [&](const Video &video) { return call.json(video); });
}

Reply clipFile(const Received &request)
{
    // Tested before a file name is built, as ".." in the path could lead out of the clip folder.
    if (request.path.contains(".."))
        return Reply::error(404);
    const char *type = request.path.endsWith(".m3u8")  ? "application/vnd.apple.mpegurl"
                       : request.path.endsWith(".mp4") ? "video/mp4"
                                                       : "application/octet-stream";
    // Only "/clips" is cut off and the next slash stays, so the folder needs no slash at its end:
    // "/clips/a.mp4" adds "/a.mp4" to it.
    return Reply::file(type, FENNIQ_CLIP_FOLDER + request.path.mid(qstrlen("/clips")));
}

} // namespace

void installFeed(Site &site)
{
    // The sample videos must already be in the world here, since the feed is filled from them.
    recommendSamples(*site.world());

    site.api("/app/api/video/home", recommended);
    // Despite its path, this serves the followed authors; the recommendations are under
    // "/app/api/video/home".
    site.api("/app/api/video/recommend", ofFollowedAuthors);
    site.api("/app/api/tag/my/followed/video/pages", ofCollectedTags);
    site.api("/app/api/video/info", [](Call &call) {
        return videoRecord(call.world, call.video(call.integer("video_id")), call.me());
    });
    site.api("/app/api/video/like", like);
    site.api("/app/api/relation/do", follow);
    site.api("/app/api/video/buy", buy);
    site.api("/app/api/comment/lists", comments);
    site.api("/app/api/comment/write", writeComment);
    site.api("/app/api/user/data", [](Call &call) {
        return profileRecord(call.world, call.account(call.text("code")), call.me());
    });
    site.api("/app/api/video/user/list", works);
    site.raw(Host::Videos, "/clips/*", clipFile);
}

} // namespace fenniq::demo
