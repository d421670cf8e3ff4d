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
    // The played part is cut from a bar of the whole length; at every point of a video, held or not, the
    // window must show what a rounded bar of the played length showed, to the pixel.
    app.settle();
    const QImage shown = app.grab().convertToFormat(QImage::Format_RGB32);
    app.screenshot("tracks", shown);
    const qreal ratio = app.window().effectiveDevicePixelRatio();
    const auto frameOf = [&](const QString &name) {
        const QRectF points = look::frameInWindow(app.item(name));
        return QRectF(points.topLeft() * ratio, points.size() * ratio).toAlignedRect();
    };
    const int rows = app.item("tracks")->property("rows").toList().size();
    ASSERT_GT(rows, 0);
    for (int row = 0; row < rows; ++row) {
        const QImage track = shown.copy(frameOf(QString("track%1").arg(row)));
        const QImage drawn = shown.copy(frameOf(QString("drawn%1").arg(row)));
        int differing = 0;
        for (int y = 0; y < track.height(); ++y) {
            for (int x = 0; x < track.width(); ++x)
                differing += track.pixel(x, y) != drawn.pixel(x, y);
        }
        EXPECT_EQ(differing, 0) << "row " << row;
    }
}

} // namespace
} // namespace fenniq::test
