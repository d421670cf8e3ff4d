#include "PromotionJourney.h"
#include "support/journey/Look.h"

namespace fenniq::test {
namespace {

using namespace look;

const QColor kAccent(213, 105, 95);
const QColor kCyan(53, 188, 203);
const QColor kBar(51, 72, 93);
const QColor kWhite(255, 255, 255);

class DrawnPromotionLook : public PromotionJourney {
protected:
    /// The share bar at the window's foot, with or without its tips: 80 high, in rgb(51, 72, 93), the copy
    /// button 44 in from the left and the save panel 44 in from the right.
    std::vector<Clause> shareBar(bool withTips) const
    {
        const qreal width = app.window().width();
        const qreal top = app.window().height() - 80;
        const qreal buttons = top + (withTips ? 33 : 22);
        std::vector<Clause> clauses{
            fills("the bar's ground left of the copy button", {4, top + 4, 36, 72}, kBar),
            frameOf("copyShareLink", {44, buttons, 127, 36}),
            colourAt("the copy button's ground", {54, buttons + 18}, kAccent),
            corners("copyShareLink", 18),
            text("复制链接分享", kWhite, 14, true),
            frameOf("saveSharePoster", {width - 171, buttons, 127, 36}),
            colourAt("the save panel's ground", {width - 161, buttons + 18}, kCyan),
            corners("saveSharePoster", 18),
            text("（成功率高）", kWhite, 12),
        };
        if (withTips)
            clauses.push_back(text("高成功率分享小技巧 让你的消息不再未读 >", kAccent, 14));
        else
            clauses.push_back(blank("no tips above the buttons", {0, top + 2, width, 18}));
        return clauses;
    }
};

TEST_F(DrawnPromotionLook, DiscoverPage)
{
    openFromAccountTab("日赚万元");
    ASSERT_SOON(app.shows("rateTable"));
    app.screenshot("look-discover");
    EXPECT_TRUE(holds(app, shareBar(true)));

    // The rate card right under the header, 1024 high on its gradient from the top down.
    const qreal width = app.window().width();
    const qreal card = 64 + std::round(width * 250 / 375) + 260;
    const QColor top(96, 30, 154);
    const QColor foot(254, 167, 3);
    const auto along = [&](qreal y) {
        const qreal share = (y - card) / 1024;
        return QColor::fromRgbF(float(top.redF() + (foot.redF() - top.redF()) * share),
                                float(top.greenF() + (foot.greenF() - top.greenF()) * share),
                                float(top.blueF() + (foot.blueF() - top.blueF()) * share));
    };
    EXPECT_TRUE(holds(app, {
                               placeOf("rateCard", {0, card, width, 1024}),
                               colourAt("the card's gradient at its top", {2, card + 2}, along(card + 2)),
                               colourAt("150 points down", {2, card + 150}, along(card + 150)),
                           }));
}

TEST_F(DrawnPromotionLook, ShareTipsPage)
{
    openFromAccountTab("日赚万元");
    app.tap("高成功率分享小技巧 让你的消息不再未读 >");
    ASSERT_SOON(app.navigator().top()->view().fileName() == "ShareTipsPage.qml");
    app.settle();
    app.screenshot("look-share-tips");
    EXPECT_TRUE(holds(app, shareBar(false)));
}

TEST_F(DrawnPromotionLook, AgentPage)
{
    answerOnce(kAgent, R"({"rebate_level": 5, "total_perf": 8600, "rebate_ratio": 15,
        "user_devote_rerf": {"1": "120.00", "2": "30.00"}, "earnings_list": []})");
    openFromAccountTab("日赚万元");
    app.tap("代理数据");
    ASSERT_SOON(app.shows("8600元") && app.shows("15%"));
    app.screenshot("look-agent");
    const qreal width = app.window().width();
    const qreal top = 56; // Under the bar.
    EXPECT_TRUE(holds(
        app,
        {
            frameOf("hbb", {8, top + 16, width - 16, 125}),
            corners("hbb", 8),
            colourAt("the level's first colour at the card's left", {8 + 3, top + 16 + 120},
                     QColor(206, 200, 255)),
            colourAt("its second at the right", {width - 8 - 3, top + 16 + 62}, QColor(118, 91, 239)),
            text("总 业 绩", kWhite, 14),
            text("8600元", kWhite, 16, true),
            frameOf("gomonyWay", {8 + 253, top + 16 + 83, 88, 30}),
            text("如何赚钱", kWhite, 12),
            colourAt("the contribution plate, 10 above its table", {4, top + 172 - 6}, QColor(51, 55, 93)),
            text("1～4级用户贡献业绩", kWhite, 18),
            text("贡献业绩（元）", kWhite, 14),
            frameOf("贡献业绩（元）", {width / 2 - 152, top + 172 + 55, 120, 22}),
            placeOf("1～4级用户贡献业绩", {15, top + 172 + 10, 170, 25}),
            placeOf("每日零点更新", {190, top + 172 + 12, 100, 20}),
            text("每日零点更新", over(Qt::white, 0.6, QColor(51, 55, 93)), 14),
            placeOf("邀请等级", {width / 2 + 32, top + 172 + 55, 120, 22}),
            text("全民代理周收益榜 TOP5", kWhite, 18, true),
            blank("the bar ends 56 points down", {0, 57, 60, 3}),
        }));
}

TEST_F(DrawnPromotionLook, AgentRankingRows)
{
    openFromAccountTab("日赚万元");
    app.tap("代理数据");
    scrollTo("ranking", "¥1880");
    app.settle();
    app.screenshot("look-agent-ranking");
    // Rows 56 high with no line between them; each amount 7 after its 38-point avatar, which stands 8 after
    // the rank's 24 points at 15, and 4 above the avatar's foot.
    const QRectF previous = frameInWindow(app.item("¥2710"));
    const QRectF amount = frameInWindow(app.item("¥1880"));
    EXPECT_NEAR(amount.top() - previous.top(), 56, 0.5);
    EXPECT_NEAR(amount.left(), 15 + 24 + 8 + 38 + 7, 0.5);
    const qreal row = amount.top() - ((56 - 38) / 2.0 + 38 + 4 - 25);
    EXPECT_TRUE(
        holds(app, {blank("no line between two rows", {0, row - 1, qreal(app.window().width()), 2})}));
}

TEST_F(DrawnPromotionLook, ActivitiesPage)
{
    answerOnce(kActivity, R"({"last_time": 3, "end_time": "2030-01-01 00:00:00", "ad": {"title": "活动"},
        "task_list": [{"title": "邀请5人", "subtitle": "送会员", "fulfill_number": 2, "condition": 5, "is_ok": 2},
                      {"title": "邀请10人", "fulfill_number": 0, "condition": 10, "is_ok": 2}]})");
    app.navigator().push(route::Activities{});
    ASSERT_SOON(app.shows("邀请5人") && app.shows("inviteCardTop"));
    app.settle();
    app.screenshot("look-activities");
    const qreal width = app.window().width();
    const qreal cardTop = frameInWindow(app.item("inviteCardTop")).top();
    EXPECT_TRUE(holds(
        app,
        {
            frameOf("banner", {10, 56 + 15, width - 20, (width - 20) * 150 / 355}),
            // The header the banner's height and 70 high, then the tasks' 40-point title.
            placeOf("限时任务列表", {10, 56 + 15 + std::round((width - 20) * 150 / 355) + 70 + 10, 120, 30}),
            placeOf("用户名称", {10 + width / 2 + 10, cardTop + 40, 100, 20}),
            // Over the names, which start 20 after the dates' column in the card's rows.
            placeOf("晚风（示例1）",
                    {10 + 20 + width / 2 - 30 + 20, cardTop - 50 + 106 + 8, width / 2 - 30, 20}),
            text("限时任务列表", kWhite, 16),
            text("邀请列表", kWhite, 16),
            colourAt("the invite card's ground",
                     {10 + 6, frameInWindow(app.item("inviteCardTop")).top() + 30}, QColor(35, 54, 73)),
            corners("inviteCardTop", 15, kTopCorners),
            text("*仅统计活动有效期内邀请的用户", kAccent, 14),
            text("注册时间", kWhite, 14),
            blank("the bar has no line", {0, 55, 60, 2}),
        }));
    EXPECT_TRUE(holds(app, shareBar(true)));
    // A task's bar, 16 into its card at the window's edge: what the whole task fills, the window's width in
    // whole points less 112, 8 high.
    const qreal bar = frameInWindow(app.item("taskProgress")).top();
    EXPECT_TRUE(holds(app, {frameOf("taskProgress", {16, bar, std::floor(width) - 112, 8})}));
}

TEST_F(DrawnPromotionLook, TaskCentreSectionAcrossTheWindow)
{
    openFromAccountTab("任务中心");
    ASSERT_SOON(app.shows("任务列表") && app.shows("taskAd"));
    app.settle();
    app.screenshot("look-task-centre");
    const qreal width = app.window().width();
    const qreal banner = width * 100 / 375;
    const qreal section = frameInWindow(app.item("taskAd")).top() - 10;
    EXPECT_TRUE(
        holds(app, {
                       // The sign-in header's banner across the window under the 64-point bar, and the
                       // header the banner's height and 190 high.
                       placeOf("banner", {0, 64, width, banner}),
                       placeOf("taskAd", {0, 64 + banner + 190 + 10, width, banner}),
                       frameOf("taskAd", {0, section + 10, width, banner}),
                       // At the window's edges, where nothing lies beyond them: the page shows at its
                       // round corners.
                       colourAt("the banner's round top-left corner", {0.5, section + 10.5}, kBackground),
                       colourAt("its round bottom-right corner", {width - 0.5, section + 10 + banner - 0.5},
                                kBackground),
                       placeOf("任务列表", {25, section + banner + 36, 120, 20}),
                       text("任务列表", kWhite, 16),
                       frameOf("taskRow:绑定手机号", {16, section + banner + 60, width - 32, 84}),
                   }));
    EXPECT_TRUE(holds(app, shareBar(true)));
}

TEST_F(DrawnPromotionLook, SignInHeader)
{
    answerOnce(kHome, R"({"last_count": 3, "is_sign": false, "sign_in_reward": "{\"3\": \"2\"}"})");
    openFromAccountTab("任务中心");
    ASSERT_SOON(app.shows("观影+2"));
    app.settle();
    app.screenshot("look-sign-in");
    const QRectF track = frameInWindow(app.item("signPro"));
    const QRectF button = frameInWindow(app.item("signBtn"));
    EXPECT_NEAR(track.height(), 12, 0.5);
    EXPECT_TRUE(holds(
        app, {
                 colourAt("the filled track's start", {track.left() + 8, track.center().y()},
                          QColor(255, 198, 193)),
                 text("1天", kAccent, 13),
                 // Each day's name from 5 before its end on the track, 16 under the track's top.
                 placeOf("day1", {track.left() + track.width() / 7 - 5, track.top() + 16, 30, 20}),
                 placeOf("day7", {track.right() - 5, track.top() + 16, 30, 20}),
                 // The reward of the third day 30 above the track, 28 before that day's end and 15 on.
                 placeOf("jlbg", {track.left() + std::floor(3 * std::floor(track.width()) / 7) - 28 + 15,
                                  track.top() - 30, 56, 26}),
                 colourAt("the sign-in button's ground", {button.left() + 30, button.center().y()}, kAccent),
             }));
}

} // namespace
} // namespace fenniq::test
