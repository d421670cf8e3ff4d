#include "support/journey/Drawing.h"
#include "support/journey/Journey.h"
#include "support/journey/Look.h"
#include "ui/pictures/Still.h"

#include <QSGRendererInterface>

namespace fenniq::test {
namespace {

/// Texts that a picture holds over something opaque, against the same texts drawn live, under each parent.
class DrawnInk : public Journey {
protected:
    void SetUp() override
    {
        app.start();
        app.navigator().push<QVX_BaseViewController>("Test/Inks");
    }
};

/// How much light the texts in `shown` give off over `bare`, the same place without them: the sum over its
/// pixels of how much brighter each is.
qint64 inkOf(const QImage &shown, const QImage &bare, const QRect &beyond = {})
{
    qint64 ink = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!beyond.contains(x, y))
                ink += std::max(0, qGray(shown.pixel(x, y)) - qGray(bare.pixel(x, y)));
        }
    }
    return ink;
}

/// Where the texts in `shown` lie, over `bare`: the box of the pixels they brighten plainly.
QRect inkedBox(const QImage &shown, const QImage &bare)
{
    constexpr int kPlainly = 32;
    QRect box;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (qGray(shown.pixel(x, y)) - qGray(bare.pixel(x, y)) > kPlainly)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST_F(DrawnInk, TextsFromAPictureAreDrawnAsLiveUnderEveryParent)
{
    // Those a parent turns or scales are laid over as a picture is, resampled, and must give off the light of
    // the live texts, less what resampling takes from their edges.
    const struct {
        const char *row;
        bool resampled;
    } rows[] = {{"plain", false},   {"scaled", true},   {"turned", true},      {"fading", false},
                {"clipped", false}, {"layered", false}, {"seeThrough", false}, {"faintText", false}};
    for (const auto &[row, resampled] : rows) {
        const auto stills = app.item(row)->findChildren<Still *>();
        ASSERT_SOON(std::all_of(stills.begin(), stills.end(), [](Still *still) { return still->pictured(); }))
            << row;
    }
    app.settle();
    const qreal ratio = app.window().effectiveDevicePixelRatio();
    QList<QQuickItem *> items;
    QList<QRect> frames;
    for (const auto &[row, resampled] : rows) {
        items.append(app.item(row));
        frames.append(look::pixelsInWindow(items.last(), ratio));
    }
    const QImage pictured = app.grab().convertToFormat(QImage::Format_RGB32);
    Still::setDrawnLiveEverywhere(true);
    app.settle();
    const QImage live = app.grab().convertToFormat(QImage::Format_RGB32);
    Still::setDrawnLiveEverywhere(false);
    app.screenshot("inks-pictured", pictured);
    app.screenshot("inks-live", live);
    for (QQuickItem *item : std::as_const(items))
        item->setVisible(false);
    app.settle();
    const QImage bare = app.grab().convertToFormat(QImage::Format_RGB32);
    for (qsizetype index = 0; index < std::ssize(rows); ++index) {
        const auto &[row, resampled] = rows[index];
        const QRect frame = frames[index];
        if (resampled) {
            const qint64 ink = inkOf(live.copy(frame), bare.copy(frame));
            EXPECT_NEAR(inkOf(pictured.copy(frame), bare.copy(frame)), ink, double(ink) / 10) << row;
            // And none of it where the live texts are not.
            const QRect box = inkedBox(live.copy(frame), bare.copy(frame)).adjusted(-1, -1, 1, 1);
            EXPECT_LT(inkOf(pictured.copy(frame), bare.copy(frame), box), ink / 50) << row;
        } else {
            EXPECT_TRUE(drawnAlike(pictured.copy(frame), live.copy(frame))) << row;
        }
    }
}

TEST_F(DrawnInk, ATextHiddenByItsOwnBindingWhileItsPictureIsDrawnStaysHidden)
{
    // Only the software renderer draws a picture again without its texts.
    if (app.window().rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        GTEST_SKIP() << "no drawing without texts in this renderer";
    QQuickItem *text = app.item("boundText");
    const auto *still = app.item("bound")->findChild<Still *>();
    ASSERT_SOON(still->pictured());
    // While the picture is drawn without its texts, what the text's opacity follows hides it.
    QObject *page = app.item("bound")->parentItem()->parentItem();
    QObject::connect(text, &QQuickItem::opacityChanged, page, [text, page] {
        if (text->opacity() < 0.001)
            QMetaObject::invokeMethod(
                page, [page] { page->setProperty("boundShown", false); }, Qt::QueuedConnection);
    });
    text->setProperty("text", "随之隐去了");
    ASSERT_SOON(!page->property("boundShown").toBool());
    ASSERT_SOON(still->pictured());
    app.settle();
    EXPECT_EQ(text->opacity(), 0);
    QImage shown = app.grab();
    shown.setDevicePixelRatio(app.window().effectiveDevicePixelRatio());
    EXPECT_TRUE(Screen::drawsNothingIn(shown, look::frameInWindow(app.item("bound")).toAlignedRect()));
}

TEST_F(DrawnInk, ATextOfAPictureThatReachesFarBeyondTheWindowIsDrawnWhereItStands)
{
    // A picture of that width can't be a texture in the other renderers.
    if (app.window().rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        GTEST_SKIP() << "only the software renderer draws a picture so wide";
    app.navigator().push<QVX_BaseViewController>("Test/FarInks");
    const auto *still = qobject_cast<Still *>(app.item("far"));
    ASSERT_SOON(still->pictured());
    app.settle();
    const QImage pictured = app.grab();
    Still::setDrawnLiveEverywhere(true);
    app.settle();
    const QImage live = app.grab();
    Still::setDrawnLiveEverywhere(false);
    EXPECT_TRUE(drawnAlike(pictured, live));
}

} // namespace
} // namespace fenniq::test
