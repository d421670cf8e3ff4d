// The promotion programme: earnings, the daily sign-in, tasks, the activity and invitations.

#include "demo-service/Site.h"
#include "demo-service/world/Records.h"

namespace fenniq::demo {
namespace {

// Builds the promotion pages from a mix of fixed sample figures and the caller's own account. Two
// pieces of state live in the World: the run of daily sign-ins, which is read through runOf() so
// that a lapsed run is reset first, and the times at which invitees were first seen. invitees()
// feeds the home page, the tasks, the activity and the invitation list, so their counts agree.
// Signing in is the one request here that lengthens a run.
constexpr qint64 kSamplePerformance = 8600;
constexpr int kActivityDays = 12;
constexpr int kMinutesADay = 24 * 60;

QDate today()
{
    // Takes the date from the server's time text, so that a day changes when the times shown to
    // the user do, whatever the local zone of the machine is.
    return QDate::fromString(serverTime().first(10), Qt::ISODate);
}

/// A run of daily sign-ins. A new account has signed in on the last two days.
struct Run {
    QDate lastDay = today().addDays(-1);
    // With the last day set to yesterday, the first sign-in of a new account makes this 3.
    int days = 2;
};

struct SignIns {
    QHash<QString, Run> byAccount;
};

/// The caller's run, which starts again after a missed day or a full week.
Run &runOf(Call &call)
{
    // Creates the default run on first use. The reference points into the hash, so signIn() can
    // write through it.
    Run &run = call.world.state<SignIns>().byAccount[call.me().code];
    // 0 means signed in today, 1 yesterday, and more a missed day. A full week still shows 7 on
    // its last day and falls to 0 on the next. The last day stays as it is, so calling this again
    // changes nothing more.
    const qint64 idle = run.lastDay.daysTo(today());
    if (idle > 1 || (idle == 1 && run.days == 7))
        run.days = 0;
    return run;
}

/// When the invitees joined, fixed once seen, so that a page asked for again brings the same records.
struct Joinings {
    // Set once, when the state is created. The samples count back from it, so their dates don't
    // move with the clock.
    QDateTime samplesBefore = QDateTime::currentDateTimeUtc();
    QHash<QString, QDateTime> byAccount;
};

/// Newest first: the accounts that bound the caller's code, then the samples.
QJsonArray invitees(Call &call)
{
    static const QStringList names{"晚风", "青柠", "小鹿", "山月", "海盐", "松果", "云朵"};
    auto &joinings = call.world.state<Joinings>();
    QJsonArray list;
    for (const Account &account : call.world.accounts) {
        if (account.parentCode != call.me().code)
            continue;
        // Stamps the moment the invitee is first seen here, not when the code was bound. Any page
        // that counts invitees may be the one to do it.
        if (!joinings.byAccount.contains(account.code))
            joinings.byAccount.insert(account.code, QDateTime::currentDateTimeUtc());
        // Putting each in front turns the order of the accounts round, so the one added last comes
        // first.
        list.prepend(QJsonObject{{"nick", account.nick},
                                 {"created_at", serverTime(joinings.byAccount[account.code])}});
    }
    for (int i = 0; i < call.me().otherInvitees; ++i) {
        // Each step is 1440 * 2 / 3 = 960 minutes, so the samples joined 16, 32, 48 hours before
        // the fixed time.
        const QDateTime joined = joinings.samplesBefore.addSecs(-60 * ((i + 1) * kMinutesADay * 2 / 3));
        // The names repeat after seven; the number keeps them apart, as in 晚风（示例1） and 晚风（示例8）.
        list.append(QJsonObject{{"nick", QString("%1（示例%2）").arg(names[i % names.size()]).arg(i + 1)},
                                {"created_at", serverTime(joined)}});
    }
    return list;
}

// Worked out from the account on each request, with nothing stored: "is_ok" is 2 for done and 1
// for open. The sign-in task can therefore open again, when the run starts over.
QJsonArray tasks(Call &call)
{
    const Account &me = call.me();
    const auto task = [](const QString &title, const QString &subtitle, const QString &link, bool done) {
        return QJsonObject{
            {"title", title}, {"subtitle", subtitle}, {"jump_link", link}, {"is_ok", done ? 2 : 1}};
    };
    return {task("绑定手机号", "换了设备也能找回账号", "phone://", !me.phone.isEmpty()),
            task("填写邀请码", "告诉我们是谁邀请了你", "code://", !me.parentCode.isEmpty()),
            task("邀请一位好友", "好友注册后即可完成", "task://", !invitees(call).isEmpty()),
            task("点赞一条视频", "去看看今天的推荐", "video://1001", !me.likes.isEmpty()),
            task("开通会员", "会员视频随心看", "buyvip://", me.isVip()),
            task("连续签到第六天", "每天来签到，中断后重新计算", "", runOf(call).days >= 6)};
}

QJsonValue home(Call &call)
{
    const Addresses &urls = call.world.urls;
    // Each picture in the shape of the banner that shows it: the discover page's panel or the task centre's
    // bands.
    const auto advert = [&](auto shape, int number, const QString &caption, const QString &scheme,
                            const QString &link = "") {
        return linkRecord(caption.section('\n', 0, 0), (urls.*shape)(number, caption), scheme, link);
    };
    constexpr auto panel = &Addresses::board;
    constexpr auto band = &Addresses::strip;
    // A copy is enough, since nothing is written here; a missed day has already brought the count
    // to 0.
    const Run run = runOf(call);
    // The balance is in whole yuan and the division drops the rest, so 1999 cents show as 19.
    // "sign_in_reward" is JSON text inside a string, keyed by the day of the run, 1 to 7.
    return QJsonObject{{"balance", call.me().commissionCents / 100},
                       {"total_perf", kSamplePerformance},
                       {"invite_people", invitees(call).size()},
                       {"is_sign", run.lastDay == today()},
                       {"last_count", run.days},
                       {"sign_in_reward", R"({"1":"1","2":"1","3":"2","4":"2","5":"3","6":"3","7":"5"})"},
                       {"task", tasks(call)},
                       {"ad", advert(band, 4, "限时任务\n邀请好友，领会员天数", "task://")},
                       {"ads1_seconds", 5},
                       {"ads1", QJsonArray{advert(panel, 1, "好风景，一起看\n本页的收益均为示例", "share://"),
                                           advert(panel, 4, "限时任务\n邀请好友，领会员天数", "task://")}},
                       {"ads2_seconds", 5},
                       {"ads2", QJsonArray{advert(band, 2, "开通会员\n会员视频随心看", "buyvip://"),
                                           advert(band, 3, "今日推荐\n看一段好风景", "video://", "1002")}}};
}

QJsonValue signIn(Call &call)
{
    // Must be a reference, or the new run would be lost.
    Run &run = runOf(call);
    if (run.lastDay == today())
        refuse("今天已经签到过了");
    // runOf() has already cleared a lapsed or full run: 2 days become 3, while 7 finished
    // yesterday become 1.
    run = {today(), run.days + 1};
    return QJsonObject();
}

QJsonValue agent(Call &call)
{
    QJsonArray ranking;
    // Needs at least five accounts. The totals fall by 830 a place, from 5200 to 1880.
    for (int place = 0; place < 5; ++place) {
        const Account &author = call.world.accounts.at(place);
        ranking.append(QJsonObject{{"agent_name", author.nick + "（示例）"},
                                   {"avatar", author.avatar},
                                   {"perf_total", 5200 - 830 * place}});
    }
    // The four parts add up to kSamplePerformance, 4800 + 2300 + 1050 + 450 = 8600, so they have
    // to change together with it.
    return QJsonObject{{"rebate_level", 3},
                       {"total_perf", kSamplePerformance},
                       {"rebate_ratio", 15},
                       {"user_devote_rerf",
                        QJsonObject{{"1", "4800.00"}, {"2", "2300.00"}, {"3", "1050.00"}, {"4", "450.00"}}},
                       {"earnings_list", ranking}};
}

QJsonValue activity(Call &call)
{
    const qint64 invited = invitees(call).size();
    // Progress stops at the goal: 12 invitees show as 3 of 3, 10 of 10 and 12 of 30. "is_ok" is 1
    // once the goal is reached and 2 before, the reverse of the values in tasks().
    const auto task = [&](qint64 people, int vipDays) {
        return QJsonObject{{"title", QString("邀请%1位好友").arg(people)},
                           {"subtitle", QString("活动期间完成，可得%1天会员（示例）").arg(vipDays)},
                           {"fulfill_number", std::min(invited, people)},
                           {"condition", people},
                           {"is_ok", invited < people ? 2 : 1},
                           {"reward", QJsonObject{{"vipTime", vipDays}}}};
    };
    const Addresses &urls = call.world.urls;
    const QJsonObject share =
        linkRecord("邀请季", urls.banner(4, "好友邀请季\n邀请越多，会员越久"), "share://");
    const QJsonObject vip = linkRecord("会员", urls.banner(2, "开通会员\n会员视频随心看"), "buyvip://");
    // A negative age lies ahead, so the end is 12 days after each request and moves along with it,
    // in step with "last_time".
    return QJsonObject{{"last_time", kActivityDays},
                       {"end_time", serverTime(minutesAgo(-kActivityDays * kMinutesADay))},
                       {"task_list", QJsonArray{task(3, 3), task(10, 15), task(30, 60)}},
                       {"ad", share},
                       {"ads1_seconds", 5},
                       {"ads1", QJsonArray{share, vip}}};
}

} // namespace

void installPromotion(Site &site)
{
    site.api("/app/api/publish/home", home);
    site.api("/app/api/publish/singIn", signIn);
    site.api("/app/api/publish/agent/info", agent);
    site.api("/app/api/publish/time/task", activity);
    // The records are finished already, so the page passes them through unchanged.
    site.api("/app/api/invite/list", [](Call &call) {
        return call.page(invitees(call), [](const QJsonValue &invitee) { return invitee; });
    });
    site.page("/html/fx.html", "分享小技巧",
              "<section><h2>用图片分享</h2><p>图片里带着你的二维码，好友扫一扫就能打开。</p></section>"
              "<section><h2>说一句自己的话</h2><p>告诉好友你喜欢哪条视频，比只发链接更亲切。</p></section>"
              "<section><h2>发给感兴趣的人</h2><p>只分享给可能喜欢的朋友，不要打扰别人。</p></section>");
}

} // namespace fenniq::demo
