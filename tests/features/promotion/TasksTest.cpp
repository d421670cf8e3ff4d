/*
 * Walks through the task centre and the activities page, with the demo service's own answers or
 * with JSON written in the test. The written answers mix sound entries with missing and mistyped
 * ones, to pin down what the pages make of each. A queued answer or fault serves one request, so
 * it is set before the tap or push that fetches it. Where a tap should open another page,
 * `expectAndLeave` checks that page and goes back, so the next tap acts on the first one again.
 */
#include "PromotionJourney.h"

namespace fenniq::test {
namespace {

using Tasks = PromotionJourney;

TEST_F(Tasks, SigningInWorksOnceADay)
{
    openFromAccountTab("任务中心");
    ASSERT_SOON(app.shows("已连续签到 2 天") && app.shows("观影+1") && app.shows("任务列表"));
    app.screenshot("tasks");

    // A code of 200 without data is no success: its message is shown as an error, and the button
    // stays usable for another try.
    service.faults().once(kSignIn, Fault::reply(demo::Reply::json({200, QJsonValue::Null, "请稍后"})));
    app.tap("点击签到");
    ASSERT_SOON(app.toasted("请稍后", ToastKind::Error));

    // Holding the answer keeps the first tap's request under way while the second tap lands.
    service.faults().once(kSignIn, Fault::hold());
    app.doubleTap("点击签到");
    ASSERT_SOON(app.shows("签到中"));
    service.faults().release();
    ASSERT_SOON(app.toasted("签到成功", ToastKind::Success) && app.shows("已签到") && app.shows("观影+2"));
    EXPECT_FALSE(app.item("已签到")->isEnabled());
    // The streak of 2 days has become 3 by signing in.
    scrollTo("taskList", "3/6");
    app.screenshot("tasks-signed");
    // The failed try and one for the double tap, whose second tap must not send its own.
    EXPECT_EQ(service.count(kSignIn), 2);
}

TEST_F(Tasks, RowsAndBannersOpenTheirTargets)
{
    // The reward table is JSON inside a text: day 7 maps to 5, which gives the "+5" shown.
    answerOnce(kHome, R"({"last_count": 7, "sign_in_reward": "{\"7\": \"5\"}",
        "ads2": [{"scheme": "share://"}], "ad": {"scheme": "task://"},
        "task": [{"title": "A", "is_ok": 1, "jump_link": "phone://"},
                 {"title": "B", "is_ok": 1, "jump_link": "share://"},
                 {"title": "C", "is_ok": 0, "jump_link": "url://https://example.org/a"},
                 {"title": "D", "is_ok": 2, "jump_link": "code://"},
                 {"title": "E", "is_ok": 1, "jump_link": "user://"}]})");
    app.navigator().push(route::TaskCentre{});
    ASSERT_SOON(app.shows("观影+5") && !app.shows("gift7"));
    app.screenshot("tasks-full-week");

    app.tap("banner");
    expectAndLeave("SharePage");
    app.tap("taskAd");
    expectAndLeave("ActivitiesPage");
    app.tap("task:A");
    expectAndLeave("BindPhonePage");

    scrollTo("taskList", "task:E");
    EXPECT_EQ(app.count("taskDone"), 2);
    // A state of 2 hides the row.
    EXPECT_FALSE(app.shows("task:D"));
    app.tap("task:B"); // A row knows no "share://".
    app.tap("task:C");
    ASSERT_SOON(app.browsed == QStringList{"https://example.org/a"});
    app.tap("task:E");
    ASSERT_SOON(app.shows("我的钱包"));
}

TEST_F(Tasks, ATaskStateIsAWholeNumberAndTheSixthRowIsTaller)
{
    // A state of "1", 2.5 or true is not a whole number and reads as done. 2.5 in particular is
    // not cut to 2, which would hide row B as it hides C.
    answerOnce(kHome, R"({"last_count": 8, "ad": {"cover": 5, "scheme": "buyvip://"},
        "task": [{"title": "A", "is_ok": "1"}, {"title": "B", "is_ok": 2.5}, {"title": "C", "is_ok": 2},
                 {"title": "连续签到第六天", "is_ok": 1}, {"title": "E", "is_ok": 1}, {"title": "F", "is_ok": true}]})");
    app.navigator().push(route::TaskCentre{});
    ASSERT_SOON(app.shows("task:A") && app.shows("任务列表"));
    EXPECT_TRUE(app.shows("gift7")) << "the gift goes on the seventh day only";
    EXPECT_EQ(app.item("taskAd")->property("sources").toStringList(), QStringList())
        << "a cover that is no text";
    EXPECT_EQ(app.item("taskRow:A")->height(), 84);

    // The sixth-day row shows days over goal instead of an action, and the days may exceed the
    // goal: a count of 8 gives "8/6".
    const std::pair<const char *, const char *> rows[] = {
        {"A", "已完成"}, {"B", "已完成"}, {"连续签到第六天", "8/6"}, {"E", "去完成"}, {"F", "已完成"}};
    for (const auto &[title, action] : rows)
        EXPECT_EQ(app.textOf(QString("task:") + title), action) << title;
    EXPECT_FALSE(app.shows("task:C"));
    EXPECT_EQ(app.count("taskDone"), 4);
    // F is the sixth entry sent, though only the fifth row visible, so the hidden C still counts
    // for the position.
    EXPECT_EQ(app.item("taskRow:F")->height(), 100);
    app.screenshot("tasks-states");

    // The unusable cover costs the advertisement its picture, but not its target.
    app.tap("taskAd");
    expectAndLeave("VipCentrePage");
}

TEST_F(Tasks, TheActivityOpensOnItsCurrentTaskAndPagesItsInvitees)
{
    openFromAccountTab("shareBar");
    ASSERT_SOON(app.shows("12天") && app.shows("进度 23/30人") && app.shows("进行中")
                && app.shows("晚风（示例1）"));
    app.screenshot("activities");
    // Dragging to the right brings the card before the current one, so the page did not simply
    // open on its first task.
    app.drag("taskCards", {170, 0});
    ASSERT_SOON(app.shows("进度 10/10人") && app.shows("已完成"));

    // Row 23 is beyond the first page of 20, so it can only appear after page 2 was fetched.
    scrollTo("invites", "青柠（示例23）");
    EXPECT_EQ(invitePagesAsked().first(2), QList<int>({1, 2}));
}

TEST_F(Tasks, AnActivityHasNoTasksOnlyOnceTheServiceHasSaidSo)
{
    service.faults().once(kActivity, Fault::hold());
    app.navigator().push(route::Activities{});
    // Waiting for the request first makes the next check tell something: the page is known to be
    // still without an answer.
    ASSERT_SOON(app.shows("限时任务列表") && service.count(kActivity) == 1);
    EXPECT_FALSE(app.shows("暂无任务"));
    service.faults().release();
    app.tap("back");

    // A refusal counts as the service's word too, so the empty text appears along with the error.
    service.faults().once(kActivity, Fault::refuse(500, "活动已结束"));
    app.navigator().push(route::Activities{});
    ASSERT_SOON(app.toasted("活动已结束", ToastKind::Error) && app.shows("暂无任务"));
    app.screenshot("activities-refused");
}

TEST_F(Tasks, AnActivityWithGapsStaysTrueToWhatItShows)
{
    // One task has a goal of 0 and the other more invitees than its goal: the texts show the
    // numbers as sent, while the bar has to stay between 0 and 1.
    answerOnce(kActivity,
               R"({"ad": {}, "ads1": [{"scheme": "share://"}, {"cover": "", "scheme": "buyvip://"}],
        "task_list": [{"is_ok": 2, "fulfill_number": 3, "condition": 0}, {"fulfill_number": 9, "condition": 2}]})");
    app.navigator().push(route::Activities{});
    ASSERT_SOON(app.shows("进度 3/0人"));
    EXPECT_EQ(app.item("taskProgress")->property("value"), 0.0);
    app.drag("taskCards", {-170, 0});
    // 9 / 2 would be 4.5, and the bar stops at 1.
    ASSERT_SOON(app.shows("进度 9/2人") && app.item("taskProgress")->property("value") == 1.0);
    app.tap("banner");
    // The target is that of the second entry: the first has no cover, the second an empty one.
    expectAndLeave("VipCentrePage");

    // Without an end, the first page is passed over: the end of the list asks for the second.
    EXPECT_TRUE(invitePagesAsked().isEmpty());
    scrollTo("invites", "云朵（示例21）");
    // Page 2 starts with sample 21, which is why the row scrolled to is that one.
    EXPECT_EQ(invitePagesAsked().first(), 2);
    EXPECT_EQ(app.item("taskState")->property("color").value<QColor>(), QColor(53, 188, 203)) << "已完成";

    // Entries that are no task keep their places; a state, days or a cover of another type count as none.
    answerOnce(
        kActivity,
        R"({"last_time": "5", "ad": {}, "ads1": [{"cover": 5, "scheme": "buyvip://"}, {"cover": "a.png"}],
        "task_list": [{"is_ok": "2", "fulfill_number": 1, "condition": 2}, 7,
                      {"is_ok": 2, "fulfill_number": 1, "condition": 2}, {"is_ok": 2.5}]})");
    const auto *activity = app.navigator().push(route::Activities{});
    ASSERT_SOON(app.item("taskCards")->property("count") == 4);
    // Counted from 0 over all four entries. The "2" and the 7 before it are passed over but keep
    // their places, so the first real state of 2 is at index 2.
    EXPECT_EQ(activity->property("currentTask"), 2);
    EXPECT_EQ(activity->property("daysLeft"), "--");
    EXPECT_EQ(app.item("banner")->property("sources").toStringList(), QStringList{"a.png"});
    app.tap("back");

    service.world()->me().otherInvitees = 0;
    answerOnce(kActivity,
               R"({"end_time": "", "task_list": [{"is_ok": 2, "fulfill_number": 0, "condition": 5}]})");
    // Keeps the invitees' answer back, so that the loading spinner can be seen before the list
    // turns out empty.
    service.faults().once(kInvites, Fault::hold());
    app.navigator().push(route::Activities{});
    ASSERT_SOON(app.shows("待解锁") && app.showsHud() && app.context().hud.mode() == PJProgressHUD::Loading);
    service.faults().release();
    ASSERT_SOON(app.shows("还没有邀请到好友") && !app.showsHud() && !app.shows("banner"));
    EXPECT_EQ(app.item("taskState")->property("color").value<QColor>(), QColor(28, 40, 53));
    app.screenshot("activities-bare");
}

} // namespace
} // namespace fenniq::test
