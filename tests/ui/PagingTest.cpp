#include "WorksPage.h"
#include "support/journey/Journey.h"
#include "ui/paging/VCPageController.h"

namespace fenniq::test {
namespace {

class ThreeGrids : public VCPageController {
public:
    explicit ThreeGrids(Context &context)
        : VCPageController(context, "Test/NestedPages")
    {
        for (const QString title : {"喜欢", "口味", "购买"})
            grids.append(addPage<WorksPage>(title));
    }

    QList<WorksPage *> grids;
};

class NestedPaging : public Journey {
protected:
    void SetUp() override
    {
        app.start();
        pager = app.navigator().push<ThreeGrids>();
        app.item("videoTile");
    }

    qreal topOf(const QString &name) { return app.item(name)->mapToScene({}).y(); }
    qreal scrolled() { return app.item("works")->property("contentY").toReal(); }
    bool comesToRest()
    {
        return waitUntil([&] {
            return app.item("pages")->property("contentX") == 390 * pager->currentIndex()
                   && !app.item("nested")->property("moving").toBool()
                   && !app.item("pages")->property("moving").toBool();
        });
    }

    ThreeGrids *pager = nullptr;
};

TEST_F(NestedPaging, APageLoadsWhenItIsFirstTappedOrSwipedTo)
{
    app.screenshot("nested");
    app.tap("购买");
    ASSERT_SOON(pager->grids[2]->videos.count() > 0);
    ASSERT_TRUE(comesToRest());
    EXPECT_EQ(pager->grids[1]->videos.state(), PagedListBase::Unasked) << "it was only passed";

    app.dragFrom({60, 600}, {280, 0});
    ASSERT_SOON(pager->grids[1]->videos.count() > 0);
    EXPECT_EQ(pager->currentIndex(), 1);
    EXPECT_FALSE(pager->grids[2]->isShown());
}

TEST_F(NestedPaging, OneDragScrollsTheHeaderAwayAndThenTheList)
{
    const qreal top = scrolled();
    ASSERT_SOON((app.dragFrom({195, 750}, {0, -500}), pager->grids[0]->videos.atEnd()));
    ASSERT_TRUE(comesToRest());
    EXPECT_EQ(topOf("titles"), topOf("nested")) << "the strip is pinned";
    const qreal place = scrolled();
    EXPECT_GT(place, top);
    app.screenshot("nested-pinned");

    app.tap("口味");
    ASSERT_SOON(pager->grids[1]->videos.count() > 0 && comesToRest() && scrolled() == top);
    EXPECT_EQ(topOf("titles"), topOf("nested"));
    app.tap("喜欢");
    ASSERT_SOON(comesToRest() && scrolled() == place);
}

TEST_F(NestedPaging, PullingTheHeaderRefreshesTheCurrentList)
{
    app.drag("页头", {0, 400});
    ASSERT_SOON(
        std::ranges::count_if(service.requests(kWorksPath),
                              [](const demo::Received &request) { return request.parameters["page"] == 1; })
        == 2);
}

} // namespace
} // namespace fenniq::test
