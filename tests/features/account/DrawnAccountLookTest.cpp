#include "AccountJourney.h"

#include "support/journey/Look.h"

namespace fenniq::test {
namespace {

// The window is 390 points wide: the creator banner is (390 - 30) * 60 / 345 = 62 high, the entries
// (390 - 150) * 2 / 5 + 80 = 176, the share bar (390 - 20) * 100 / 355 = 104.2, and the block above the
// title strip 684.
constexpr qreal kBanner = 62;
constexpr qreal kShareTop = 315 + kBanner + 10 + 176 + 5;
constexpr qreal kStripTop = 684;

const QColor kCoral(213, 105, 95);
const QColor kTeal(53, 188, 203);
const QColor kSlate(51, 72, 93);

class DrawnAccountLook : public AccountJourney {
protected:
    QString titleOf(qint64 video) { return service.world()->video(video)->title; }

    /// The glyphs of the named text are centred on that point, within 2 points.
    testing::AssertionResult glyphsCentredAt(const QString &name, QPointF centre)
    {
        const QPointF shown = look::inkOf(app, name).center();
        if (std::abs(shown.x() - centre.x()) <= look::kPointTolerance
            && std::abs(shown.y() - centre.y()) <= look::kPointTolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the glyphs of " << name.toStdString() << " are centred at "
                                           << shown.x() << ", " << shown.y();
    }
};

TEST_F(DrawnAccountLook, TheHeaderBannerEntriesShareBarAndStrip)
{
    service.world()->me().likes = {1001, 1002};
    openAccount();
    ASSERT_SOON(app.shows("我的喜欢2"));
    EXPECT_TRUE(look::holds(
        app,
        {look::gradient(
             "the header's backdrop runs from rgb(230, 89, 89) to rgb(49, 8, 110) from left to right",
             {0, 150, 390, 8}, QColor(230, 89, 89), QColor(49, 8, 110)),
         look::colourAt("the backdrop ends 160 points down", {195, 163}, look::kBackground),
         look::frameOf("creatorBanner", {15, 315, 360, kBanner}),
         look::text("提现管理", QColor(214, 215, 220), 10),
         look::frameOf("inviteLbl", {32, kShareTop + 370.0 * 60 / 355, 330, 20}),
         look::text("inviteLbl", QColor(255, 255, 226), 16), look::text("我的喜欢2", Qt::white, 16, true),
         look::text("我的口味", look::whiteOverBackground(0.5), 15),
         // The strip of 40 stands 10 down in its header: its titles 92 wide from 8 in, the selected one's
         // line 33 by 4 under it, and a tenth-white line 45 below its top.
         look::fills("the selected title's line", {54 - 12, kStripTop + 10 + 32.5, 24, 3}, Qt::white),
         look::colourAt("the page's colour beyond the line's end", {54 + 18, kStripTop + 10 + 34},
                        look::kBackground),
         look::colourAt("the strip's top 10 points are the page's colour", {300, kStripTop + 5},
                        look::kBackground),
         look::colourAt("a tenth-white line 45 below the strip's top", {300, kStripTop + 10 + 45.5},
                        look::whiteOverBackground(0.1)),
         look::colourAt("no line 10 higher", {300, kStripTop + 45.5}, look::kBackground)}));
    EXPECT_TRUE(glyphsCentredAt("我的喜欢2", {8 + 46, kStripTop + 10 + 17}));
    EXPECT_TRUE(glyphsCentredAt("我的口味", {8 + 92 + 46, kStripTop + 10 + 17}));
    EXPECT_TRUE(glyphsCentredAt("我的购买0", {8 + 184 + 46, kStripTop + 10 + 17}));
    app.screenshot("look-account");
}

TEST_F(DrawnAccountLook, ALikedVideoIsACoverOnBlackWithItsCount)
{
    service.world()->me().likes = {1001};
    service.world()->video(1001)->likes = 12345;
    openAccount();
    ASSERT_SOON(app.shows("我的喜欢1"));
    app.dragFrom({195, 600}, {0, -700});
    // The strip pinned under the 56-point bar, and the grid 5 below it, 10 in.
    const QRectF cell(10, 56 + 60 + 5, (390 - 36) / 3.0, (390 - 36) / 3.0 * 4 / 3);
    EXPECT_TRUE(look::holds(app, {look::frameOf(titleOf(1001), cell),
                                  look::colourAt("the cell is black at its round corner",
                                                 cell.topLeft() + QPointF(0.5, 0.5), Qt::black),
                                  look::text("likeCount", Qt::white, 12)}));
    EXPECT_EQ(app.textOf("likeCount"), " 1.23W");
    app.screenshot("look-account-liked");
}

TEST_F(DrawnAccountLook, TheFlavourShelvesUnderTheStrip)
{
    service.world()->me().tags = {1};
    openAccount();
    ASSERT_SOON(app.shows("我的口味"));
    app.tap("我的口味");
    ASSERT_SOON(app.shows("更多"));
    app.dragFrom({195, 600}, {0, -700});
    // 30 under the strip pinned under the bar: the title 10 in, "更多" 50 wide at the right end, and the
    // tiles (W - 60) / 3 wide, 15 in and 10 apart, 40 down.
    constexpr qreal shelf = 56 + 60 + 30;
    constexpr qreal tile = (390 - 60) / 3.0;
    EXPECT_TRUE(look::holds(
        app,
        {look::text("更多", QColor(153, 153, 153), 14), look::text("山野", Qt::white, 14),
         look::placeOf("山野", {10, shelf + 10, 120, 20}),
         look::colourAt("the page left of the first tile", {12, shelf + 40 + tile / 2}, look::kBackground),
         look::colourAt("the page between the first two tiles", {15 + tile + 5, shelf + 40 + tile / 2},
                        look::kBackground),
         look::colourAt("the page above the tiles", {15 + tile / 2, shelf + 38}, look::kBackground)}));
    EXPECT_TRUE(glyphsCentredAt("更多", {390 - 25, shelf + 20}));
    app.screenshot("look-account-shelves");
}

TEST_F(DrawnAccountLook, AnEmptyListShowsItsBlockAndButton)
{
    openAccount();
    ASSERT_SOON(app.shows("去喜欢"));
    app.dragFrom({195, 600}, {0, -700});
    // 40 below the grid's top, 110 left of the middle; the button 160 down and 46 in.
    const QPointF block(195 - 110, 56 + 60 + 40);
    const QRectF button(block.x() + 46, block.y() + 160, 128, 36);
    EXPECT_TRUE(look::holds(
        app,
        {look::frameOf("emptyAction", button),
         look::colourAt("the button is rgb(213, 105, 95)", button.topLeft() + QPointF(20, 18), kCoral),
         look::corners("emptyAction", 18),
         look::text("暂无喜欢的视频，去点击喜欢视频吧", look::whiteOverBackground(0.4), 14),
         look::placeOf("暂无喜欢的视频，去点击喜欢视频吧", {block.x() + 35, block.y() + 112, 150, 44})}));
    app.screenshot("look-account-empty");
}

TEST_F(DrawnAccountLook, TheMoreTagsCells)
{
    service.world()->me().tags = {1};
    openAccount();
    app.tap("口味管理");
    // "更多" in the 18-point font ends 10 in from the bar's right edge, level with the title; the tip is 20
    // above the foot of the screen, behind the clear list.
    ASSERT_SOON(app.shows("目前最多只能收藏6种口味"));
    EXPECT_TRUE(
        look::holds(app, {look::text("更多", Qt::white, 18),
                          look::placeOf("目前最多只能收藏6种口味", {0, 844 - 20, 390, 15}),
                          look::text("目前最多只能收藏6种口味", look::whiteOverBackground(0.8), 12)}));
    EXPECT_TRUE(glyphsCentredAt("更多", {390 - 10 - 20, 20 + 22}));
    app.screenshot("look-my-tags");
    app.tap("更多");
    ASSERT_SOON(app.shows("collect森林"));
    // The first cell is 8 in; its button is centred under the cover, 10 below it.
    const qreal side = (390 - 32) / 3.0 - 0.2;
    const QRectF button(8 + (side - 80) / 2, 64 + side * 4 / 3 + 10, 80, 20);
    EXPECT_TRUE(
        look::holds(app, {look::frameOf("collect山野", button),
                          look::colourAt("a collected tag's button is rgb(51, 72, 93)",
                                         button.topLeft() + QPointF(6, 10), kSlate),
                          look::colourAt("the others' are rgb(213, 105, 95)",
                                         button.topLeft() + QPointF(6 + 2 * (side + 8.3), 10), kCoral),
                          look::text("已收藏", Qt::white, 12)}));
    app.screenshot("look-more-tags");
}

TEST_F(DrawnAccountLook, TheTagDetailHeader)
{
    service.world()->me().tags = {2};
    openAccount();
    app.tap("口味管理");
    ASSERT_SOON(app.shows("星空"));
    app.tap("星空");
    ASSERT_SOON(app.showsTextContaining("视频 "));
    // Under a bar of 20 + 36 points.
    const QRectF button(390 - 108, 56 + 10, 100, 40);
    EXPECT_TRUE(look::holds(
        app, {look::frameOf("collect", button),
              look::colourAt("a collected tag's button is rgb(53, 188, 203)",
                             button.topLeft() + QPointF(20, 20), kTeal),
              look::corners("collect", 20), look::frameOf("简介", {18, 56 + 44, 390 - 40, 20}),
              look::frameOf("tagName", {16, 56 + 16, 120, 20}), look::text("tagName", Qt::white, 18),
              look::text("简介", Qt::white, 14), look::text("videoCount", Qt::white, 15)}));
    app.screenshot("look-tag-detail");
}

TEST_F(DrawnAccountLook, TheSettingsProfileAndNicknamePages)
{
    openAccount();
    app.tap("设置");
    ASSERT_SOON(app.shows("版本更新"));
    EXPECT_TRUE(look::holds(app, {look::colourAt("a line of white at 0.18 over the rows", {195, 64.5},
                                                 look::whiteOverBackground(0.18)),
                                  look::frameOf("diagnostics", {390 - 90, 20 + 3, 80, 30})}));
    app.screenshot("look-settings");
    app.tap("back");

    app.tap("编辑资料");
    ASSERT_SOON(app.shows("性别"));
    // The header is 200 high under the bar, the portrait 30 down in it; each row is 50 over its line.
    EXPECT_TRUE(look::holds(app, {look::frameOf("headerBtn", {195 - 30, 64 + 30, 60, 60}),
                                  look::text("tipsTitle", look::whiteOverBackground(0.8), 15),
                                  look::colourAt("the first row's line is rgb(23, 23, 38)",
                                                 {195, 64 + 200 + 49.5}, QColor(23, 23, 38))}));
    app.screenshot("look-profile");

    app.tap("名字");
    ASSERT_SOON(app.shows("30个自然日内可修改一次"));
    EXPECT_TRUE(look::holds(app, {look::colourAt("the line under the field is rgb(32, 29, 46)",
                                                 {200, 64 + 20 + 40 + 5 + 0.5}, QColor(32, 29, 46)),
                                  look::text("30个自然日内可修改一次", look::whiteOverBackground(0.6), 14),
                                  look::frameOf("30个自然日内可修改一次", {0, 844 - 30, 390, 20})}));
    // The nick's first glyph begins where the field does, 24 in.
    const QImage shown = app.grab();
    const qreal ratio = shown.devicePixelRatio();
    int inked = -1;
    for (int x = 0; x < int(100 * ratio) && inked < 0; ++x)
        for (int y = int((64 + 20) * ratio); y < int((64 + 60) * ratio); ++y)
            if (qGray(shown.pixel(x, y)) > 160) {
                inked = x;
                break;
            }
    EXPECT_NEAR(inked / ratio, 24, 2);
    app.screenshot("look-nickname");
}

TEST_F(DrawnAccountLook, TheAvatarCellsRoundTheirCornersBySix)
{
    openAccount();
    app.tap("编辑资料");
    app.tap("点击更换头像");
    ASSERT_SOON(app.count("presetAvatar") >= 3);
    // Squares of (390 - 32) / 3 from 8 in and 8 under the bar, 8 apart. A corner of 6 leaves the page's
    // colour two pixels along each edge from the corner's point, where a corner of 3 would not; the VIP
    // badge on the first cell takes the cell's corner.
    const qreal side = (390 - 32) / 3.0;
    std::vector<look::Clause> clauses{look::placeOf("ownPhoto", {8, 72, side, side}),
                                      look::placeOf("save", {390 - 90, 20 + 3, 80, 30}),
                                      look::text("保存", Qt::white, 18)};
    for (int index = 0; index < 3; ++index) {
        const QRectF frame =
            look::frameInWindow(index == 0 ? app.item("ownPhoto") : app.item("presetAvatar", index - 1));
        const QPointF outside[] = {frame.topLeft() + QPointF(2.5, 0.5), frame.topLeft() + QPointF(0.5, 2.5),
                                   frame.topRight() + QPointF(-2.5, 0.5),
                                   frame.bottomLeft() + QPointF(0.5, -2.5)};
        for (const QPointF point : outside)
            clauses.push_back(look::colourAt("the page beyond a round corner", point, look::kBackground));
        // A larger corner would leave the page's colour 5 along the edge too.
        const QPointF within = frame.topLeft() + QPointF(5.5, 0.5);
        clauses.push_back({"the cell reaches 5 along its top from the corner's point", "",
                           [within](const QImage &shown, QQuickItem *) -> testing::AssertionResult {
                               if (look::colourAt("", within, look::kBackground).check(shown, nullptr))
                                   return testing::AssertionFailure() << "the page shows there";
                               return testing::AssertionSuccess();
                           }});
    }
    EXPECT_TRUE(look::holds(app, clauses));
    app.screenshot("look-avatars");
}

TEST_F(DrawnAccountLook, TheLevelCard)
{
    openAccount();
    app.tap("等级中心");
    ASSERT_SOON(app.shows("levelCard"));
    // W - 30 wide and 100 high, from rgb(254, 227, 170) to rgb(254, 166, 0) from left to right.
    const QRectF card = look::frameInWindow(app.item("levelCard"));
    EXPECT_TRUE(look::holds(app, {look::placeOf("levelCard", {15, card.y(), 390 - 30, 100}),
                                  look::gradient("the card's gradient", {15 + 10, card.y() + 4, 360 - 20, 2},
                                                 QColor(254, 227, 170), QColor(254, 166, 0))}));
    app.screenshot("look-level");
}

TEST_F(DrawnAccountLook, TheFollowsBarAndEmptyView)
{
    openAccount();
    app.tap("关注");
    ASSERT_SOON(app.shows("您还没有关注的用户～"));
    // Under a bar of 20 + 50 points, 60 down and 110 left of the middle.
    EXPECT_TRUE(
        look::holds(app, {look::frameOf("您还没有关注的用户～", {195 - 110 + 35, 70 + 60 + 112, 150, 44}),
                          look::text("您还没有关注的用户～", look::whiteOverBackground(0.6), 14),
                          look::blank("no line under the bar", {0, 68, 390, 4})}));
    app.screenshot("look-follows-empty");
}

TEST_F(DrawnAccountLook, TheInviteTable)
{
    openAccount();
    const std::unique_ptr<QObject> view = showInviteTable();
    ASSERT_TRUE(view);
    ASSERT_SOON(app.shows(app.userCode()));
    // A header and a row of 44 points over the card of 104; the buttons 34 below the QR code, 9 + 84 down.
    constexpr qreal card = 44 + 44;
    constexpr qreal buttons = card + 9 + 84 + 34;
    const QColor darkGrey(34, 34, 34);
    EXPECT_TRUE(look::holds(
        app, {look::colourAt("the header is white", {195, 4}, Qt::white),
              look::text("邀请人数", darkGrey, 17), look::text("--人", darkGrey, 16),
              look::colourAt("the card is rgb(254, 250, 238)", {360, card + 100}, QColor(254, 250, 238)),
              look::text(app.userCode(), QColor(215, 58, 45), 29),
              look::colourAt("the first button is white", {6, buttons + 28}, Qt::white),
              look::frameOf("imageShareBtn", {390 - (390 - 56) / 2.0, buttons, (390 - 56) / 2.0, 56}),
              look::text("复制链接分享", QColor(0, 123, 255), 17)}));
    app.screenshot("look-invite-table");
}

} // namespace
} // namespace fenniq::test
