#include "support/journey/Journey.h"
#include "support/journey/Look.h"

namespace fenniq::test {
namespace {

class DrawnGrid : public Journey {
protected:
    void SetUp() override
    {
        app.start();
        app.navigator().push<QVX_BaseViewController>("Test/SpacedGrids");
    }
};

// A row of n tiles w wide, s apart, fits in the width whenever n w + (n - 1) s does, however the spacing
// stands to the margin; what the row leaves over is shared by its two sides.
TEST_F(DrawnGrid, ARowOfTilesFitsWheneverTheTilesAndTheGapsBetweenThemDo)
{
    using namespace look;
    const QColor tile("#33485D");
    struct Grid {
        int columns;
        qreal x, width, step, y;
    };
    std::vector<Clause> clauses;
    // Columns, margin and spacing: 2, 0, 12 (a gap wider than twice the margin); 3, 10, 8; 4, 5, 20.
    const std::vector<Grid> grids{{2, 0, 189, 201, 100}, {3, 10, 118, 126, 200}, {4, 5, 80, 100, 300}};
    for (std::size_t row = 0; row < grids.size(); ++row) {
        const Grid &grid = grids[row];
        for (int column = 0; column < grid.columns; ++column) {
            const QString name = QString("tile%1.%2").arg(row).arg(column);
            clauses.push_back(frameOf(name, {grid.x + column * grid.step, grid.y, grid.width, 60}));
            clauses.push_back(fillOf(name, tile));
        }
    }
    EXPECT_TRUE(holds(app, clauses));
    app.screenshot("grids");
}

} // namespace
} // namespace fenniq::test
