#include "support/journey/Drawing.h"

#include "support/Wait.h"
#include "support/journey/Look.h"
#include "ui/pictures/Still.h"

#include <QQuickItemGrabResult>
#include <QQuickWindow>

using namespace std::chrono_literals;

namespace fenniq::test {
namespace {

// Edges that fall between pixels may be shaded a little differently when the item is drawn elsewhere.
constexpr int kShadeTolerance = 24;
constexpr int kWrongPixelsPerThousand = 5;
// Pixels at least this opaque are counted; fewer than kFewestPixels of them would be no evidence at all.
constexpr int kLeastAlpha = 64;
constexpr int kFewestPixels = 12;

/// Whether `shown` can be `own`, premultiplied, laid over some background: each channel lies between the
/// pixel's own share and that share plus what the pixel lets through.
bool canShow(QRgb own, QRgb shown)
{
    const int through = 255 - qAlpha(own);
    const auto fits = [&](int part, int there) {
        return there >= part - kShadeTolerance && there <= part + through + kShadeTolerance;
    };
    return fits(qRed(own), qRed(shown)) && fits(qGreen(own), qGreen(shown)) && fits(qBlue(own), qBlue(shown));
}

} // namespace

QImage freshDrawing(QQuickItem *item)
{
    const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
    if (!result)
        return {};
    bool ready = false;
    QObject::connect(result.data(), &QQuickItemGrabResult::ready, result.data(), [&] { ready = true; });
    item->window()->update();
    if (!waitUntil([&] { return ready; }, 5s))
        return {};
    return result->image();
}

testing::AssertionResult showsAsItIs(const QImage &shown, QQuickItem *item)
{
    const QString name = item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName();
    const QImage drawing = freshDrawing(item).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (drawing.isNull())
        return testing::AssertionFailure() << name.toStdString() << " could not be drawn alone";
    const QImage window = shown.convertToFormat(QImage::Format_RGB32);
    // Both are in device pixels. An item that lies between pixels may be drawn on either side of them.
    const qreal scale = item->window()->effectiveDevicePixelRatio();
    const QPointF corner = item->mapToScene({0, 0}) * scale;
    if (!QRectF(window.rect()).contains(QRectF(corner, item->size() * scale)))
        return testing::AssertionFailure() << name.toStdString() << " is not wholly on the window";
    // A drawing has whole pixels; OpenGL would scale an item of another size to fit them.
    if (QSizeF(drawing.size()) != item->size() * scale)
        return testing::AssertionFailure()
               << name.toStdString() << " is not a whole number of pixels wide and high";
    const QList<QPoint> origins{{int(std::floor(corner.x())), int(std::floor(corner.y()))},
                                {int(std::ceil(corner.x())), int(std::floor(corner.y()))},
                                {int(std::floor(corner.x())), int(std::ceil(corner.y()))},
                                {int(std::ceil(corner.x())), int(std::ceil(corner.y()))}};
    const auto misses = [&](QPoint origin) {
        int counted = 0;
        int wrong = 0;
        for (int y = 0; y < drawing.height(); ++y) {
            for (int x = 0; x < drawing.width(); ++x) {
                const QRgb own = drawing.pixel(x, y);
                const QPoint there = origin + QPoint(x, y);
                if (qAlpha(own) < kLeastAlpha || !window.rect().contains(there))
                    continue;
                ++counted;
                if (!canShow(own, window.pixel(there)))
                    ++wrong;
            }
        }
        return std::pair{wrong, counted};
    };
    std::pair<int, int> least{INT_MAX, 0};
    for (const QPoint origin : origins)
        least = std::min(least, misses(origin));
    const auto [wrong, counted] = least;
    if (counted >= kFewestPixels && wrong * 1000 <= counted * kWrongPixelsPerThousand)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the window shows " << wrong << " of " << counted << " pixels of "
                                       << name.toStdString() << " otherwise than it draws itself now";
}

testing::AssertionResult showsAsItIs(Screen &screen, const QString &name)
{
    testing::AssertionResult shown = testing::AssertionSuccess();
    std::ignore = waitUntil(
        [&] {
            screen.settle();
            return bool(shown = showsAsItIs(screen.grab(), screen.item(name)));
        },
        5s);
    return shown;
}

testing::AssertionResult drawnOnce(Screen &screen, const QStringList &names)
{
    QString live;
    const auto pictured = [&] {
        for (const QString &name : names) {
            for (QQuickItem *item = screen.item(name); item; item = item->parentItem()) {
                if (const auto *still = qobject_cast<Still *>(item); still && !still->pictured()) {
                    live = name;
                    return false;
                }
            }
        }
        return true;
    };
    if (waitUntil(pictured, 5s))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << live.toStdString() << " is still drawn live";
}

testing::AssertionResult drawnAlike(const QImage &one, const QImage &other)
{
    // In the software renderer a shade's gradient laid over the video from its picture comes out a unit
    // apart, across some of its rows, from the gradient drawn straight onto the video, whatever the picture's
    // opacity. A picture is drawn a unit short of opaque, which may leave each of two translucent layers a
    // unit darker; and now and then the cover of a text pixel in a colour that lets something through can't
    // be told apart from the next, which leaves that pixel a few units off. OpenGL rounds each of the two
    // blends on its own, and now and then one text pixel comes out a unit further.
    const bool opengl = qEnvironmentVariable("FENNIQ_TEST_RENDERER") == "opengl";
    const int rounding = opengl ? 5 : 2;
    const int strays = opengl ? 0 : 4;
    if (one.size() != other.size())
        return testing::AssertionFailure() << "the grabs differ in size";
    const QImage first = one.convertToFormat(QImage::Format_RGB32);
    const QImage second = other.convertToFormat(QImage::Format_RGB32);
    int wrong = 0;
    int most = 0;
    QPoint example;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const int difference = channelDifference(first.pixel(x, y), second.pixel(x, y));
            if (difference > rounding && ++wrong == 1)
                example = {x, y};
            most = std::max(most, difference);
        }
    }
    if (wrong <= strays)
        return testing::AssertionSuccess() << "differing by at most " << most;
    return testing::AssertionFailure() << wrong << " pixels differ, by up to " << most << ", the first at ("
                                       << example.x() << ", " << example.y() << ")";
}

int channelDifference(QRgb one, QRgb other)
{
    return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                     std::abs(qBlue(one) - qBlue(other))});
}

testing::AssertionResult showsThroughCorners(const QImage &shown, QQuickItem *item)
{
    const QImage window = shown.convertToFormat(QImage::Format_RGB32);
    const QRect box = look::pixelsInWindow(item, item->window()->effectiveDevicePixelRatio());
    // What lies behind may be a video under a veil, which varies a little from pixel to pixel.
    constexpr int kTolerance = 16;
    const std::pair<QPoint, QPoint> corners[] = {{box.topLeft(), {-2, -2}},
                                                 {box.topRight(), {2, -2}},
                                                 {box.bottomLeft(), {-2, 2}},
                                                 {box.bottomRight(), {2, 2}}};
    for (const auto &[corner, outward] : corners) {
        if (!window.rect().contains(corner + outward))
            return testing::AssertionFailure() << "a corner of the item is not on the window";
        if (channelDifference(window.pixel(corner), window.pixel(corner + outward)) > kTolerance)
            return testing::AssertionFailure()
                   << "the window covers the corner at (" << corner.x() << ", " << corner.y() << ")";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult hasClearCorners(const QImage &picture)
{
    if (picture.isNull())
        return testing::AssertionFailure() << "there is no picture";
    if (!picture.hasAlphaChannel())
        return testing::AssertionFailure() << "the picture has no alpha channel";
    const QRect whole = picture.rect();
    for (const QPoint corner : {whole.topLeft(), whole.topRight(), whole.bottomLeft(), whole.bottomRight()}) {
        if (const int alpha = qAlpha(picture.pixel(corner)); alpha != 0)
            return testing::AssertionFailure()
                   << "the corner at (" << corner.x() << ", " << corner.y() << ") has alpha " << alpha;
    }
    if (const int alpha = qAlpha(picture.pixel(whole.center())); alpha != 255)
        return testing::AssertionFailure() << "the middle has alpha " << alpha;
    return testing::AssertionSuccess();
}

testing::AssertionResult isOpaque(const QImage &picture)
{
    if (picture.isNull())
        return testing::AssertionFailure() << "there is no picture";
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        if (const auto *clear =
                std::find_if(line, line + pixels.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; });
            clear != line + pixels.width())
            return testing::AssertionFailure()
                   << "the pixel at (" << clear - line << ", " << y << ") has alpha " << qAlpha(*clear);
    }
    return testing::AssertionSuccess();
}

} // namespace fenniq::test
