/*
 * Checks the look clauses themselves against one sample page. The first test describes the page as
 * it is drawn and must hold as a whole; the second changes one thing in each clause and expects
 * holds() to fail with a message that fits. Both rely on the page keeping the places and colours
 * given here.
 */
#include "support/journey/Look.h"
#include "support/journey/Journey.h"

namespace fenniq::test {
namespace {

class DrawnLook : public Journey {
protected:
    void SetUp() override
    {
        app.start();
        app.navigator().push<QVX_BaseViewController>("Test/LookSamples");
    }
};

const QColor kBackground("#1C0C3D");
const QColor kPanel(51, 72, 93);
const QColor kFrom(81, 95, 236);
const QColor kTo(254, 44, 85);
const QColor kAccent(213, 105, 95);

TEST_F(DrawnLook, WhatIsDrawnAsDescribedHolds)
{
    using namespace look;
    // The middle of the card is taken 20 points in from each edge, 40 to 200 across where the card
    // spans 20 to 220, so its corners of radius 12 stay out of the fill.
    EXPECT_TRUE(holds(app, {
                               frameOf("roundCard", {20, 100, 200, 120}),
                               fillOf("roundCard", kPanel),
                               corners("roundCard", 12),
                               fills("the card's middle", {40, 120, 160, 80}, kPanel),
                               colourAt("the page", {300, 150}, kBackground),
                               gradient("the bar", {0, 300, 390, 40}, kFrom, kTo),
                               corners("squareBar", 0, 0),
                               text("caption", kAccent, 24, true),
                               blank("under the bar", {0, 345, 390, 40}),
                           }));
}

TEST_F(DrawnLook, EachClauseThatDepartsFailsAndSaysWhere)
{
    using namespace look;
    // Each clause is wrong in one respect: the frame lies 4 points too high, the fill has green 55
    // for 72, the page has blue 71 for 61. With kTopCorners the bottom two are expected square,
    // but they are round too.
    const struct {
        Clause clause;
        const char *said;
    } departures[] = {
        {frameOf("roundCard", {20, 96, 200, 120}), "lies at"},
        {fillOf("roundCard", QColor(51, 55, 93)), "the window shows"},
        {corners("roundCard", 4), "cut deeper"},
        {corners("roundCard", 30), "rounder"},
        {corners("roundCard", 0, 0), "not square"},
        {corners("roundCard", 12, kTopCorners), "not square"},
        {colourAt("the page", {300, 150}, QColor(28, 12, 71)), "not #1c0c47"},
        {gradient("the bar", {0, 300, 390, 40}, kTo, kFrom), "the window shows"},
        {gradient("the bar", {0, 300, 390, 40}, kFrom, kTo, Qt::Vertical), "the window shows"},
        {text("caption", QColor(53, 188, 203), 24, true), "no glyph"},
        {text("caption", kAccent, 20, true), "set at 24"},
        {text("caption", kAccent, 24), "it is bold"},
        {blank("the card", {0, 100, 390, 40}), "something is drawn"},
        {fills("the card and its corner", {15, 95, 60, 60}, kPanel), "pixels are not"},
    };
    for (const auto &[clause, said] : departures) {
        SCOPED_TRACE(clause.what);
        // What departs departs at once: the page is still.
        const testing::AssertionResult result = holds(app, {clause}, std::chrono::milliseconds(0));
        EXPECT_FALSE(result);
        // The words matter as much as the failure: a clause that failed for another reason would
        // pass the check above.
        EXPECT_THAT(result.message(), testing::HasSubstr(said));
    }
}

} // namespace
} // namespace fenniq::test
