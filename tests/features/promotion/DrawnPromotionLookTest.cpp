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

} // namespace
} // namespace fenniq::test
