#include "support/journey/Journey.h"
#include "support/journey/Look.h"

namespace fenniq::test {
namespace {

class PlayerTrack : public Journey {
protected:
    void SetUp() override
    {
        app.start();
        app.navigator().push<QVX_BaseViewController>("Test/Tracks");
    }
};

TEST_F(PlayerTrack, ThePlayedPartIsDrawnAsTheRoundedBarOfItsLength)
{
    // The played part is cut from a bar of the whole length; at every point of a video, held or not, and
    // after each bar has moved to another, the window must show what a rounded bar of the played length
    // showed, to the pixel.
    QQuickItem *page = app.item("tracks");
    const int rows = page->property("rows").toList().size();
    ASSERT_GT(rows, 0);
    for (const int turn : {0, 1, 4, 0}) {
        page->setProperty("turn", turn);
        app.settle();
        const QImage shown = app.grab().convertToFormat(QImage::Format_RGB32);
        app.screenshot(QString("tracks-%1").arg(turn), shown);
        const qreal ratio = app.window().effectiveDevicePixelRatio();
        for (int row = 0; row < rows; ++row) {
            const QImage track =
                shown.copy(look::pixelsInWindow(app.item(QString("track%1").arg(row)), ratio));
            const QImage drawn =
                shown.copy(look::pixelsInWindow(app.item(QString("drawn%1").arg(row)), ratio));
            int differing = 0;
            for (int y = 0; y < track.height(); ++y) {
                for (int x = 0; x < track.width(); ++x)
                    differing += track.pixel(x, y) != drawn.pixel(x, y);
            }
            EXPECT_EQ(differing, 0) << "row " << row << " at turn " << turn;
        }
    }
}

} // namespace
} // namespace fenniq::test
