/*
 * Answers the creators' requests: an account's own works, rankings, upload quota and settings,
 * creating a draft and taking one down, plus a few static help pages. Works come from two places:
 * videos on the shelf live in the world, while everything else is a `Draft` in the shared `Studio`
 * state. `create` runs `quota` and `settings` itself and enforces the numbers they report, so what
 * a client is told and what is accepted stay in step. A new draft starts in the `Uploading` stage,
 * which `works` does not list.
 */
#include "demo-service/endpoints/Creator.h"

#include "demo-service/Site.h"
#include "demo-service/world/Records.h"

namespace fenniq::demo {
namespace {

using Stage = Draft::Stage;

// Sent to clients as `max_tag_num` and enforced in `create`.
constexpr int kMaxTags = 3;
// Lets an account of creator level 0 set prices once it has this many free videos on the shelf;
// higher levels need none.
constexpr int kFreeVideosToUnlock = 3;

QJsonObject workRecord(const Draft &draft)
{
    // `check` only tells rejected from not rejected: a removed draft gets 1, just like one in
    // review.
    const bool isRejected = draft.stage == Stage::Rejected;
    return {{"id", draft.id},
            {"title", draft.title},
            {"cover", draft.cover},
            {"coins", draft.coins},
            {"check", isRejected ? 2 : 1},
            {"reject_reason", isRejected ? "画面抖动较明显，请重新剪辑后再上传。（示例）" : ""}};
}

QJsonObject workRecord(const World &world, const Video &video)
{
    // Purchases are kept with the buyers, so counting the sales of one video means scanning every
    // account.
    const qint64 buyers = std::ranges::count_if(
        world.accounts, [&](const Account &account) { return account.purchases.contains(video.id); });
    // Ten coins count as 1.00 of income: 3 buyers at 25 coins make 75 coins, sent as the string
    // "7.50".
    return {{"id", video.id},       {"title", video.title},
            {"cover", video.cover}, {"mu", video.play},
            {"coins", video.coins}, {"like", video.likes},
            {"total_buy", buyers},  {"income", QString::number(double(buyers * video.coins) / 10, 'f', 2)}};
}

QList<Video> shelvedVideos(Call &call)
{
    return call.world.videosWhere([&](const Video &video) { return video.authorCode == call.me().code; });
}

/// So that the lists of every account have something to show.
void addSampleDrafts(Call &call)
{
    auto &studio = call.world.state<Studio>();
    // Without this guard, each listing would add the samples again, and samples that were taken
    // down would come back.
    if (studio.withSamples.contains(call.me().code))
        return;
    studio.withSamples.append(call.me().code);
    for (const auto &[title, clip, stage] : {std::tuple{"示例作品：清晨的山谷", 9, Stage::InReview},
                                             {"示例作品：夜晚随拍", 13, Stage::Rejected},
                                             {"示例作品：去年的旅行", 20, Stage::Removed}}) {
        studio.drafts.append({.id = call.world.nextId(),
                              .authorCode = call.me().code,
                              .title = title,
                              .cover = call.world.urls.cover(clip),
                              .stage = stage});
    }
}

// "up" lists videos on the shelf, "check" the drafts in review or rejected, "down" the removed
// ones. The samples are added first whatever the status, so the counts in `centre` include them.
QList<QJsonObject> works(Call &call, const QString &status)
{
    addSampleDrafts(call);
    QList<QJsonObject> records;
    if (status == "up") {
        // Prepending turns the order of the shelf around, so the video found last is listed first.
        for (const Video &video : shelvedVideos(call))
            records.prepend(workRecord(call.world, video));
        return records;
    }
    if (status != "check" && status != "down")
        refuse("未知的作品状态", 422);
    // `std::as_const` keeps the loop from detaching, and so copying, the shared list.
    for (const Draft &draft : std::as_const(call.world.state<Studio>().drafts)) {
        // The last test compares two truths: a rejected draft is not `Removed`, so it passes when
        // the status is not "down", that is, for "check".
        if (draft.authorCode == call.me().code && draft.stage != Stage::Uploading
            && (draft.stage == Stage::Removed) == (status == "down"))
            records.append(workRecord(draft));
    }
    return records;
}

/// The five sample authors who earn most, by a sum that `earnings` makes up.
QJsonArray ranking(const World &world, const std::function<qint64(const Account &)> &earnings)
{
    QList<Account> authors;
    std::ranges::copy_if(world.accounts, std::back_inserter(authors),
                         [](const Account &account) { return account.creatorLevel > 0; });
    // Stable, so authors with equal sums keep the order they have in the world.
    std::ranges::stable_sort(authors, std::greater(), earnings);
    return jsonList(authors.mid(0, 5), [&](const Account &author) {
        return QJsonObject{{"code", author.code},
                           {"nick", author.nick},
                           {"avatar", author.avatar},
                           {"amount_coins", earnings(author)}};
    });
}

QJsonObject centre(Call &call)
{
    const World &world = call.world;
    // Both rankings derive from likes: an author with 4,500 likes shows 500 coins in `top_week`
    // (the remainder by 2,000) and 2,250 in `top_all` (half).
    return {{"level", call.me().creatorLevel},
            {"count_up", works(call, "up").size()},
            {"count_checking", works(call, "check").size()},
            {"count_down", works(call, "down").size()},
            {"total_creator", 1280 + qint64(world.accounts.size())},
            {"top_week", ranking(world, [&](const Account &author) { return world.likesOf(author) % 2000; })},
            {"top_all", ranking(world, [&](const Account &author) { return world.likesOf(author) / 2; })}};
}

// Counts the upload times recorded for today's date. The limit grows by three per creator level: 2
// at level 0, 8 at level 2.
QJsonObject quota(Call &call)
{
    const QDate today = QDate::currentDate();
    const qint64 uploads = std::ranges::count(call.world.state<Studio>().uploadTimes.values(call.me().code),
                                              today, [](const QDateTime &time) { return time.date(); });
    return {
        {"today_video", uploads}, {"day_max_video", 2 + 3 * call.me().creatorLevel}, {"is_can_upload", true}};
}

QJsonObject settings(Call &call)
{
    // With one free video, `need_upload_free_num` is 2; from three on it stays 0 instead of
    // turning negative.
    const qint64 freeVideos = std::ranges::count_if(shelvedVideos(call), &Video::isFree);
    // Levels 0 and 1 share the limit of 20 coins; level 3 may ask 60.
    const int maxCoin = 20 * std::max(1, call.me().creatorLevel);
    return {{"cover_desc", "不选则使用视频的第一帧"},
            {"price_desc", QString("最高可设为%1金币，售出后按创作者等级分成").arg(maxCoin)},
            {"file_max_size_mb", 500},
            {"max_coin", maxCoin},
            {"max_tag_num", kMaxTags},
            {"count_free_videos", freeVideos},
            {"need_upload_free_num", std::max<qint64>(0, kFreeVideosToUnlock - freeVideos)},
            {"is_can_upload_coin", call.me().creatorLevel > 0 || freeVideos >= kFreeVideosToUnlock},
            {"tags", jsonList(call.world.tags,
                              [](const Tag &tag) {
                                  return QJsonObject{{"id", tag.id}, {"title", tag.title}};
                              })},
            {"agreement_link", call.world.urls.pages + "/creator/xieyi.html"},
            {"ppvod_upload_category", "示例分类"},
            {"ppvod_upload_tpl_id", "demo-720p"},
            {"ppvod_upload_tpl_name", "示例模板 720p"}};
}

// Every check comes before the draft is stored, so a refused request leaves no draft behind,
// though it may have used up an id.
QJsonObject create(Call &call)
{
    const QJsonObject today = quota(call);
    if (today["today_video"].toInt() >= today["day_max_video"].toInt())
        refuse("今日上传数量已达上限");
    const QJsonObject allowed = settings(call);
    Draft draft{.id = call.world.nextId(),
                .authorCode = call.me().code,
                .title = call.text("title"),
                .cover = call.text("cover"),
                .coins = call.integer("coins"),
                .fileHash = call.text("file_hash")};
    // An account that may not set prices has an upper limit of 0, so only free videos pass. At
    // level 2 the range is 0 to 40.
    if (draft.coins < 0
        || draft.coins > (allowed["is_can_upload_coin"].toBool() ? allowed["max_coin"].toInt() : 0))
        refuse("价格不在允许的范围内");
    // Text that is not a number becomes id 0, and an empty `tags` yields a single 0; both are then
    // looked up like any other id.
    for (const QString &id : call.text("tags").split(','))
        draft.tags.append(id.toLongLong());
    // Repeated ids count separately: "1,1,2,2" makes four tags and is refused.
    if (draft.tags.size() > kMaxTags
        || !std::ranges::all_of(draft.tags, [&](qint64 id) { return call.world.tag(id); }))
        refuse("标签无效", 422);
    call.world.state<Studio>().drafts.append(draft);
    return {{"video", QJsonObject{{"id", draft.id}, {"title", draft.title}}}};
}

QJsonObject takeDown(Call &call)
{
    const qint64 id = call.integer("video_id");
    const auto isMine = [&](const Draft &draft) {
        return draft.id == id && draft.authorCode == call.me().code;
    };
    // `force_state` is tested first, so nothing is removed without it. An unknown id and another
    // account's draft get the same 404. Only drafts are searched, not videos on the shelf.
    if (call.text("force_state") != "yes" || call.world.state<Studio>().drafts.removeIf(isMine) == 0)
        refuse("视频不存在", 404);
    return {{"video_id", id}};
}

// Heading and text go into the page unescaped, so they must already be valid HTML.
void addPage(Site &site, const QString &name, const QString &title,
             const QList<std::pair<const char *, const char *>> &sections)
{
    QString body;
    for (const auto &[heading, text] : sections)
        body += QString("<section><h2>%1</h2><p>%2</p></section>").arg(heading, text);
    site.page("/creator/" + name + ".html", title, body);
}

} // namespace

void installCreator(Site &site)
{
    site.api("/app/api/creator/center", centre);
    site.api("/app/api/creator/today/video", quota);
    site.api("/app/api/creator/upload/setting", settings);
    site.api("/app/api/creator/create/video", create);
    site.api("/app/api/creator/delete/video", takeDown);
    site.api("/app/api/creator/video/pages",
             [](Call &call) { return call.page(works(call, call.text("status_type"))); });

    // `settings` links to this page as `agreement_link`; the name must match there.
    addPage(site, "xieyi", "上传须知",
            {{"原创内容", "请只上传自己拍摄或已获授权的视频。"},
             {"尊重他人", "拍到其他人时，请先征得对方同意。"},
             {"关于演示", "上传的视频只保存在本机，演示服务退出后即被删除。"}});
    addPage(site, "jiqiao", "剪辑创作技巧",
            {{"开门见山", "把最好看的画面放在前三秒。"}, {"跟着节奏", "在音乐的重拍上切换镜头。"}});
    addPage(site, "gongju", "剪辑工具", {{"从简单的开始", "能裁剪、拼接和调色就足够了。"}});
    // The text promises prices after three free videos, the value of `kFreeVideosToUnlock`; change
    // both together.
    addPage(site, "zhuanqian", "如何利用视频盈利",
            {{"先积累作品", "发布三部免费视频后即可为作品定价。"}, {"提升等级", "等级越高，分成比例越高。"}});
    addPage(site, "tigao", "如何制作高质量视频",
            {{"用好光线", "清晨和黄昏的光最柔和。"}, {"保持稳定", "用三脚架，或把手肘靠在身上。"}});
}

} // namespace fenniq::demo
