/*
 * These tests measure the drawn window against the layout's numbers: places, colours, gradients
 * and texts. Each one brings up a page, waits for its content and hands holds() a list of clauses
 * to check together. Positions are written as sums, so the base of a strip or section stays
 * visible beside the offset within it. All of them assume a window 390 points wide.
 */
#include "support/journey/Look.h"
#include "support/journey/Journey.h"

namespace fenniq::test {
namespace {

using namespace look;
using demo::Fault;

const QColor kTeal(53, 188, 203);
const QColor kCoral(213, 105, 95);
const QColor kBars(23, 23, 38);

/// The recommendations and the search pages as the window draws them. Below the status bar and the title
/// strip the recommendations' table begins 86 points down; below the search header the pages begin at 64.
class DrawnFeaturedLook : public Journey {
protected:
    // Returns as soon as the key is pressed, without waiting for an answer, so the caller must
    // wait for the results before measuring.
    void search(const QString &text)
    {
        app.start();
        app.tap("searchBtn");
        app.type("searchTf", text);
        app.press(Qt::Key_Return);
    }
};

TEST_F(DrawnFeaturedLook, TheRecommendationsRunFromTheFullWidthBannerToTilesWithRoundCorners)
{
    app.start();
    app.tap("精选");
    app.tap("推荐");
    // Nothing can be measured before the answer has filled the page. In the clauses, 242 is where
    // the strip begins: 86 for the banner's top plus its height, 390 * 150 / 375 = 156. The tiles
    // follow at 242 + 50 = 292. The corner sample at 15.5, 292.5 lies half a point inside the
    // tile's frame, where only a rounded corner lets the page show through.
    ASSERT_SOON(app.shows("最火热播") && app.shows("topTile"));
    // The banner is as wide as the screen and 150/375 of it high; the strip's title 50 points above its
    // tiles, behind a bar from teal down to coral.
    EXPECT_TRUE(
        holds(app, {
                       placeOf("banner", {0, 86, 390, 156}),
                       gradient("the title's bar", {15, 242 + 13, 3, 15}, kTeal, kCoral, Qt::Vertical),
                       text("最火热播", Qt::white, 16),
                       placeOf("最火热播", {22, 242 + 10, 390 - 90, 22}),
                       placeOf("topTile", {15, 242 + 50, 174, 115}),
                       colourAt("the page at the tile's round corner", {15.5, 292.5}, kBackground),
                   }));
    app.screenshot("look-recommendations");
}

TEST_F(DrawnFeaturedLook, TheSearchPageShowsItsSectionsAndAnEmptyHistoryAsItsLayoutPutsThem)
{
    app.start();
    app.tap("searchBtn");
    // The hot rows come from the service while the history is local, so both are awaited. The last
    // clause depends on the empty history, whose height pushes the rows down to 64 + 200 = 264.
    ASSERT_SOON(app.shows("热门历史") && app.shows("hotRow"));
    EXPECT_TRUE(holds(app, {
                               colourAt("the search field beyond its text", {280, 42}, kBars),
                               placeOf("搜索历史", {27, 64 + 10, 80, 21}),
                               text("搜索历史", Qt::white, 15),
                               // An empty history takes 160 points, its empty view 60 down.
                               placeOf("暂无记录，搜索一下吧", {120, 64 + 160, 150, 44}),
                               text("暂无记录，搜索一下吧", whiteOverBackground(0.6), 14),
                               placeOf("hotRow", {0, 64 + 200, 390, 45}),
                           }));
    app.screenshot("look-search");
}

TEST_F(DrawnFeaturedLook, TheResultGridsTakeTheirColumnsAndTheirCellsTheirParts)
{
    search("山");
    // The widths add up as 10 + 180 + 10 + 180 + 10 = 390. The title line is centred in the first
    // third of a strip 374 wide that starts at 8: 374 / 6 is half a third, about 62.3, so the
    // middle lies near 70.3 and the sample runs from 58.3 to 82.3. It is 24 by 4, smaller than the
    // line's 33 by 6, so that softened edges and ends stay out of it.
    ASSERT_SOON(app.shows("videoTile"));
    // Two columns of 180 points, 10 in from the sides, under the 40-point strip.
    EXPECT_TRUE(
        holds(app, {
                       placeOf("titles", {0, 64, 390, 40}),
                       text("视频", Qt::white, 16, true),
                       text("口味", QColor(153, 153, 153), 15),
                       // The selected title's line, 33 by 6 and white, under the middle of its third.
                       fills("the selected title's line", {8 + 374 / 6.0 - 12, 64 + 33, 24, 4}, Qt::white),
                       placeOf("videoTile", {10, 104, 180, 240}),
                       colourAt("the page at the tile's round corner", {10.5, 104.5}, kBackground),
                       placeOf("avatarImage", {17, 104 + 240 - 38, 30, 30}),
                       text("zanCountLab", Qt::white, 14),
                       text("titleLab", Qt::white, 13),
                       text("nickNameLab", Qt::white, 11),
                   }));
    app.screenshot("look-search-videos");
}

TEST_F(DrawnFeaturedLook, TheTagResultsStandTwoToARowAgainstTheTwoSides)
{
    search("的");
    app.tap("口味");
    // Three tiles are the fewest that show both the gap between columns and the one between rows.
    ASSERT_SOON(app.count("tagTile") >= 3);
    // Half the width less 12 points each, 8 apart from row to row.
    const auto tile = [this](int index, QRectF frame) {
        // Builds a clause for one tile by its index. The function is handed the window's image and
        // an item but uses neither, as it asks the app for the tile itself when the clause is
        // checked.
        return Clause{"tile " + std::to_string(index) + " is at its place", "",
                      [this, index, frame](const QImage &, QQuickItem *) -> testing::AssertionResult {
                          const QRectF shown = frameInWindow(app.item("tagTile", index));
                          // Packs the four differences into one rectangle: its position holds the
                          // shift and its size the growth. A tile drawn at 0, 105 instead of 0,
                          // 104 with the right size gives 0, 1, 0, 0, and the largest absolute
                          // value, 1, is held against the tolerance.
                          const QRectF off(shown.topLeft() - frame.topLeft(), shown.size() - frame.size());
                          if (std::max({std::abs(off.x()), std::abs(off.y()), std::abs(off.width()),
                                        std::abs(off.height())})
                              <= kPointTolerance)
                              return testing::AssertionSuccess();
                          return testing::AssertionFailure()
                                 << "it lies at " << shown.x() << ", " << shown.y() << " " << shown.width()
                                 << " x " << shown.height();
                      }};
    };
    // Each tile is 390 / 2 - 12 = 183 wide, so the second column starts at 390 - 183 = 207 and
    // leaves 24 points between the two. Rows repeat every 80 + 8 = 88. The blank areas are drawn
    // in by 2 points at the sides and 1 above and below, to keep the tiles' edges out.
    EXPECT_TRUE(holds(app, {
                               tile(0, {0, 104, 183, 80}),
                               tile(1, {207, 104, 183, 80}),
                               tile(2, {0, 104 + 88, 183, 80}),
                               blank("the page between the two columns", {183 + 2, 104, 24 - 4, 80}),
                               blank("the page between the two rows", {0, 104 + 80 + 1, 390, 8 - 2}),
                           }));
    app.screenshot("look-search-tags");
}

TEST_F(DrawnFeaturedLook, EmptyResultsShowTheirOwnViews)
{
    search("没有这个");
    ASSERT_SOON(app.shows("暂无视频，搜搜别的吧"));
    // The views are placed from 104, the header's 64 plus the 40 of the title strip.
    EXPECT_TRUE(holds(app, {
                               placeOf("暂无视频，搜搜别的吧", {120, 104 + 60 + 100, 150, 44}),
                               text("暂无视频，搜搜别的吧", whiteOverBackground(0.6), 14),
                           }));
    app.tap("口味");
    ASSERT_SOON(app.shows("没有发现相关口味，搜搜别的吧"));
    // This tab's view sits lower than the other two: its text starts at 386, theirs at 264.
    EXPECT_TRUE(holds(app, {placeOf("没有发现相关口味，搜搜别的吧", {120, 104 + 170 + 112, 150, 44})}));
    app.screenshot("look-search-tags-empty");
    app.tap("用户");
    ASSERT_SOON(app.shows("暂无相关主播，搜搜别的吧"));
    EXPECT_TRUE(holds(app, {
                               placeOf("暂无相关主播，搜搜别的吧", {120, 104 + 60 + 100, 150, 44}),
                               text("暂无相关主播，搜搜别的吧", whiteOverBackground(0.6), 14),
                           }));
}

} // namespace
} // namespace fenniq::test
