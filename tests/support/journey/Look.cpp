/*
 * Judges the look of a window from the pixels of a grab. Most functions here only build a
 * `Clause`: a description, the name of an item or nothing, and a check that runs later. `holds`
 * finds the named items, grabs the window and runs the checks, again and again until they pass
 * together or patience runs out. Geometry is given in window points and multiplied by the grab's
 * device pixel ratio before pixels are read. `inkOf` stands apart: it measures at once, by hiding
 * an item and comparing two grabs.
 */
#include "support/journey/Look.h"

#include "support/Wait.h"
#include "support/journey/Drawing.h"
#include "support/journey/Items.h"

#include <QFont>
#include <QQuickWindow>

#include <cmath>

using namespace std::chrono_literals;

namespace fenniq::test::look {
namespace {

QString named(QRgb pixel)
{
    return QColor(pixel).name();
}

std::string at(QPointF point)
{
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y()).toStdString();
}

/// The window's pixel under a point, or none where the point is off the window.
std::optional<QRgb> pixel(const QImage &shown, QPointF point)
{
    const qreal ratio = shown.devicePixelRatio();
    // Rounds down rather than towards zero, so that a point just left of the window, at -0.2,
    // becomes pixel -1 and is refused instead of being read as pixel 0.
    const QPoint there(int(std::floor(point.x() * ratio)), int(std::floor(point.y() * ratio)));
    if (!shown.rect().contains(there))
        return {};
    return shown.pixel(there);
}

// The worst channel decides, so small differences in several channels do not add up.
bool near(QRgb one, QColor other, int tolerance = kChannelTolerance)
{
    return channelDifference(one, other.rgb()) <= tolerance;
}

// Mixes each channel in a straight line: a share of 0 gives `from`, 1 gives `to`, and 0.25 takes a
// channel from 0.2 to 0.4 when its other end is 1.
QColor between(QColor from, QColor to, qreal share)
{
    const auto mix = [share](float one, float other) { return one + (other - one) * share; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

testing::AssertionResult failure(const std::string &what)
{
    return testing::AssertionFailure() << what;
}

} // namespace

// Only the corner goes through the scene's transforms; the size is the item's own. The frame
// therefore holds for items that are neither scaled nor rotated in the window.
QRectF frameInWindow(const QQuickItem *item)
{
    return {item->mapToScene({0, 0}), item->size()};
}

// Grows outwards to whole pixels: 10.25 points with a width of 20, at a ratio of 2, span 20.5 to
// 60.5 and give pixels 20 to 60. Pixels that are only partly covered are thus included.
QRect pixelsOf(const QRectF &points, qreal ratio)
{
    return QRectF(points.topLeft() * ratio, points.size() * ratio).toAlignedRect();
}

QRect pixelsInWindow(const QQuickItem *item, qreal ratio)
{
    return pixelsOf(frameInWindow(item), ratio);
}

// Takes as ink each pixel in the item's frame that changes when the item is hidden. The rest of
// that area has to stay still between the two grabs, or its changes count too. The item is shown
// again afterwards, so it must have been visible before. An item that changes no pixel gives an
// empty rectangle at the origin.
QRectF inkOf(Screen &screen, const QString &item, int index)
{
    QQuickItem *found = screen.item(item, index);
    const QImage with = screen.grab();
    found->setVisible(false);
    const QImage without = screen.grab();
    found->setVisible(true);
    const qreal ratio = with.devicePixelRatio();
    // Clipped to the grab so that pixel() is not asked for a place outside it.
    const QRect area = pixelsInWindow(found, ratio).intersected(with.rect());
    QRect inked;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                inked |= QRect(x, y, 1, 1);
    const QRectF pixels(inked);
    return {pixels.topLeft() / ratio, pixels.size() / ratio};
}

Clause colourAt(std::string what, QPointF point, QColor colour)
{
    // The empty second field tells `holds` that there is no item to look for; the check then
    // receives a null item, which it leaves unnamed and unused.
    return {std::move(what), {}, [point, colour](const QImage &shown, QQuickItem *) {
                const auto there = pixel(shown, point);
                if (!there)
                    return failure(at(point) + " is off the window");
                if (!near(*there, colour))
                    return failure("at " + at(point) + " the window shows " + named(*there).toStdString()
                                   + ", not " + colour.name().toStdString());
                return testing::AssertionSuccess();
            }};
}

Clause fills(std::string what, QRectF area, QColor colour)
{
    return {std::move(what), {}, [area, colour](const QImage &shown, QQuickItem *) {
                const qreal ratio = shown.devicePixelRatio();
                // Partly covered pixels at a fractional edge belong to the area as well and must
                // have the colour too, so the area is best given on whole pixels.
                const QRect pixels = pixelsOf(area, ratio);
                if (!shown.rect().contains(pixels))
                    return failure("the area is not wholly on the window");
                // Wrong pixels are counted to the end, but only the first is kept for the message,
                // in reading order.
                int wrong = 0;
                QPoint first;
                for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                    for (int x = pixels.left(); x <= pixels.right(); ++x) {
                        if (!near(shown.pixel(x, y), colour) && wrong++ == 0)
                            first = {x, y};
                    }
                }
                if (wrong == 0)
                    return testing::AssertionSuccess();
                return failure(std::to_string(wrong) + " pixels are not " + colour.name().toStdString()
                               + ", the first " + named(shown.pixel(first)).toStdString() + " at "
                               + at(QPointF(first) / ratio));
            }};
}

Clause fillOf(const QString &item, QColor colour)
{
    return {item.toStdString() + " is filled with " + colour.name().toStdString(), item,
            [colour](const QImage &shown, QQuickItem *found) {
                const QRectF box = frameInWindow(found);
                // Samples the centre and a point near the middle of each edge, set in by up to 4
                // points to stay clear of a thin border and of round corners. In a box of 100 by 6
                // the inset shrinks to 3, so the upper and lower points fall on the centre instead
                // of passing each other.
                const qreal in = std::min({4.0, box.width() / 2, box.height() / 2});
                const QPointF points[] = {box.center(),
                                          {box.center().x(), box.top() + in},
                                          {box.center().x(), box.bottom() - in},
                                          {box.left() + in, box.center().y()},
                                          {box.right() - in, box.center().y()}};
                for (const QPointF point : points) {
                    // A point off the window fails the clause, so the item must be in sight at
                    // each of the five points.
                    if (const auto there = pixel(shown, point); !there || !near(*there, colour))
                        return failure("at " + at(point) + " the window shows "
                                       + (there ? named(*there).toStdString() : "nothing"));
                }
                return testing::AssertionSuccess();
            }};
}

namespace {

std::string framed(const QString &item, QRectF frame)
{
    return item.toStdString() + " has the frame " + at(frame.topLeft()) + " " + std::to_string(frame.width())
           + " x " + std::to_string(frame.height());
}

/// Whether the item lies at `frame`, within the tolerance.
testing::AssertionResult liesAt(QQuickItem *found, QRectF frame)
{
    const QRectF box = frameInWindow(found);
    // Position and size are compared separately, the largest difference deciding. The right or
    // bottom edge may therefore be off by up to twice the tolerance, when position and size err
    // the same way.
    const qreal off =
        std::max({std::abs(box.left() - frame.left()), std::abs(box.top() - frame.top()),
                  std::abs(box.width() - frame.width()), std::abs(box.height() - frame.height())});
    if (off > kPointTolerance)
        return failure("it lies at " + at(box.topLeft()) + " " + std::to_string(box.width()) + " x "
                       + std::to_string(box.height()));
    return testing::AssertionSuccess();
}

} // namespace

// Looks at geometry alone and ignores the grab, so it also suits an item that draws nothing itself
// or blends into what surrounds it.
Clause placeOf(const QString &item, QRectF frame)
{
    return {framed(item, frame), item,
            [frame](const QImage &, QQuickItem *found) { return liesAt(found, frame); }};
}

// Checks the geometry first, then that the drawing does not spill over the edges of that frame.
Clause frameOf(const QString &item, QRectF frame)
{
    return {framed(item, frame), item, [frame](const QImage &shown, QQuickItem *found) {
                if (auto placed = liesAt(found, frame); !placed)
                    return placed;
                const QRectF box = frameInWindow(found);
                // Along the line through each edge's middle, the colour of the inside near the edge must give
                // way to another within the tolerance of the edge, if it gives way at all.
                const QPointF middle = box.center();
                struct Edge {
                    QPointF point;
                    QPointF outward;
                };
                const Edge edges[] = {{{middle.x(), box.top()}, {0, -1}},
                                      {{middle.x(), box.bottom()}, {0, 1}},
                                      {{box.left(), middle.y()}, {-1, 0}},
                                      {{box.right(), middle.y()}, {1, 0}}};
                for (const auto &[point, outward] : edges) {
                    // The reference colour comes from one point deeper than the tolerance, so an
                    // edge misplaced within the tolerance does not affect it. An edge whose
                    // reference lies off the window is skipped.
                    const auto inside = pixel(shown, point - outward * (kPointTolerance + 1));
                    if (!inside)
                        continue;
                    // Half a point at a time, from within the tolerance inside to six points beyond.
                    for (int half = int(-2 * kPointTolerance); half <= 12; ++half) {
                        // With a tolerance of 1, `half` runs from -2 to 12 and the steps from 1
                        // point inside the edge to 6 points outside.
                        const qreal step = half / 2.0;
                        const auto there = pixel(shown, point + outward * step);
                        // An edge flush with the window's own has nothing beyond it to compare, so
                        // the line ends there without failing.
                        if (!there)
                            break;
                        // Only the first change of colour counts. At or before the tolerance it is
                        // the edge itself and the search stops; later it means the drawing reaches
                        // too far.
                        if (!near(*there, *inside)) {
                            if (step > kPointTolerance)
                                return failure("its drawing ends " + std::to_string(step)
                                               + " points beyond its edge at " + at(point));
                            break;
                        }
                    }
                }
                return testing::AssertionSuccess();
            }};
}

Clause gradient(std::string what, QRectF area, QColor from, QColor to, Qt::Orientation orientation)
{
    return {std::move(what), {}, [=](const QImage &shown, QQuickItem *) {
                const bool across = orientation == Qt::Horizontal;
                const qreal length = across ? area.width() : area.height();
                // Over 100 points the samples lie at 2, 50 and 98; over 4 points they lie at 1, 2
                // and 3, so short areas still give three separate samples in order.
                const qreal in = std::min<qreal>(2, length / 4);
                for (const qreal distance : {in, length / 2, length - in}) {
                    const QPointF point = across ? QPointF(area.left() + distance, area.center().y())
                                                 : QPointF(area.center().x(), area.top() + distance);
                    // The colour is worked out for the sampled place, since a gradient has already
                    // moved on a little at the inset: at 2 of 100 points the share is 0.02.
                    const QColor expected = between(from, to, distance / length);
                    const auto there = pixel(shown, point);
                    if (!there || !near(*there, expected))
                        return failure("at " + at(point) + " the window shows "
                                       + (there ? named(*there).toStdString() : "nothing") + ", not "
                                       + expected.name().toStdString());
                }
                return testing::AssertionSuccess();
            }};
}

Clause text(const QString &item, QColor colour, int pixelSize, bool bold)
{
    return {item.toStdString() + " is written in " + colour.name().toStdString() + " at "
                + std::to_string(pixelSize) + (bold ? ", bold" : ""),
            item, [=](const QImage &shown, QQuickItem *found) {
                const auto font = found->property("font").value<QFont>();
                // A font that was set in points reports a pixel size of -1; its point size is then
                // compared instead, rounded.
                const int size = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF());
                if (size != pixelSize)
                    return failure("it is set at " + std::to_string(size));
                // Semi-bold already counts as bold, and the weight must match in both directions.
                if ((font.weight() >= QFont::DemiBold) != bold)
                    return failure(bold ? "it is not bold" : "it is bold");
                const qreal ratio = shown.devicePixelRatio();
                // Text that lies wholly off the window leaves no pixels to search and so fails
                // below for want of its colour.
                const QRect pixels = pixelsInWindow(found, ratio).intersected(shown.rect());
                // Glyphs are shaded at their edges; their strokes' cores are drawn in the text's own colour.
                // OpenGL smooths small glyphs more, so that the cores of thin strokes never quite reach it
                // there.
                constexpr int kFewestPixels = 3;
                // Static, so the environment is read once, at the first check, and a later change
                // to it has no effect in the same process.
                static const int tolerance = qEnvironmentVariable("FENNIQ_TEST_RENDERER") == "opengl"
                                                 ? 2 * kChannelTolerance
                                                 : kChannelTolerance;
                int inColour = 0;
                QRgb nearest = 0;
                for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                    for (int x = pixels.left(); x <= pixels.right(); ++x) {
                        const QRgb there = shown.pixel(x, y);
                        if (near(there, colour, tolerance))
                            ++inColour;
                        // Kept only for the message: it shows how close the drawing came, which
                        // tells a wrong colour from one that is merely smoothed.
                        if (channelDifference(there, colour.rgb()) < channelDifference(nearest, colour.rgb()))
                            nearest = there;
                    }
                }
                if (inColour < kFewestPixels)
                    return failure("no glyph is drawn in that colour; the nearest is "
                                   + named(nearest).toStdString());
                return testing::AssertionSuccess();
            }};
}

// `which` is a set of corner flags. Corners in it must be round with this radius, and the others
// must be square. Pixels are sampled along the diagonal of each corner, inwards from the outermost
// pixel that the item covers whole.
Clause corners(const QString &item, qreal radius, int which)
{
    return {
        item.toStdString() + " has corners of radius " + std::to_string(radius), item,
        [=](const QImage &shown, QQuickItem *found) {
            const qreal ratio = shown.devicePixelRatio();
            const QRectF box(frameInWindow(found).topLeft() * ratio, found->size() * ratio);
            const qreal r = radius * ratio;
            // Whole pixels that the item covers entirely, at each of its corners.
            const qreal left = std::ceil(box.left()), top = std::ceil(box.top());
            // One less than the rounded-down edge, because a pixel is named by its left or top
            // side: a box from 20.5 to 60.5 covers pixels 21 to 59 whole.
            const qreal right = std::floor(box.right()) - 1, bottom = std::floor(box.bottom()) - 1;
            struct Place {
                int corner;
                QPointF pixel;
                QPointF inward;
            };
            const Place places[] = {{TopLeft, {left, top}, {1, 1}},
                                    {TopRight, {right, top}, {-1, 1}},
                                    {BottomLeft, {left, bottom}, {1, -1}},
                                    {BottomRight, {right, bottom}, {-1, -1}}};
            const auto read = [&](QPointF devicePixel) -> std::optional<QRgb> {
                const QPoint there = devicePixel.toPoint();
                if (!shown.rect().contains(there))
                    return {};
                return shown.pixel(there);
            };
            // Where a round corner's arc is furthest in along the diagonal, from the corner.
            const qreal arc = r * (1 - M_SQRT1_2);
            for (const auto &[corner, point, inward] : places) {
                // Well inside, whatever the corner's real rounding.
                const auto fill =
                    read(point + inward * std::max({r, 2.0, std::min(box.width(), box.height()) / 4}));
                const auto atCorner = read(point);
                if (!fill || !atCorner)
                    return failure("a corner is not on the window");
                // A square corner shows the item's fill right up to its outermost whole pixel.
                // Nothing is asked of the background here, so it may even have the same colour.
                if (!(which & corner)) {
                    if (channelDifference(*atCorner, *fill) > kChannelTolerance)
                        return failure("the corner at " + at(point / ratio) + " is not square");
                    continue;
                }
                // Two pixels out on the diagonal, which gives the background that a round corner
                // should let through.
                const auto beyond = read(point - inward * 2);
                if (!beyond)
                    return failure("the corner at " + at(point / ratio) + " has nothing beyond it to show");
                // If fill and background looked alike, a round corner and a square one would give
                // the same pixels and the checks below would prove nothing.
                if (channelDifference(*fill, *beyond) <= kChannelTolerance)
                    return failure("it does not stand out from what lies beyond it at " + at(point / ratio));
                // The two samples lie on either side of the arc, leaving its smoothed edge out.
                // For a radius of 20 at a ratio of 1 they are 4 and 8 pixels in: the first must
                // show the background, the second the fill. A real radius of 10 covers the first;
                // one of 40 uncovers the second. For small radii the first sample stops at the
                // corner pixel rather than leaving the item.
                const auto outside = read(point + inward * std::max(0.0, std::floor(arc - 1.5 * ratio)));
                const auto inside = read(point + inward * std::ceil(arc + 1.5 * ratio));
                if (!outside || !inside || channelDifference(*outside, *beyond) > 2 * kChannelTolerance)
                    return failure("the corner at " + at(point / ratio) + " is covered: rounder than that");
                if (channelDifference(*inside, *fill) > 2 * kChannelTolerance)
                    return failure("the corner at " + at(point / ratio) + " is cut deeper than that radius");
            }
            return testing::AssertionSuccess();
        }};
}

Clause blank(std::string what, QRectF area)
{
    return {std::move(what), {}, [area](const QImage &shown, QQuickItem *) {
                const qreal ratio = shown.devicePixelRatio();
                const QRect pixels = pixelsOf(area, ratio);
                if (!shown.rect().contains(pixels))
                    return failure("the area is not wholly on the window");
                for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                    // Each row is measured against its own first pixel, so a background that
                    // shades from top to bottom passes, while a change along a row fails.
                    const QRgb first = shown.pixel(pixels.left(), y);
                    for (int x = pixels.left(); x <= pixels.right(); ++x) {
                        if (channelDifference(shown.pixel(x, y), first) > 2)
                            return failure("something is drawn at " + at(QPointF(x, y) / ratio));
                    }
                }
                return testing::AssertionSuccess();
            }};
}

// Reports each clause that fails, not just the first, and returns the outcome of the last attempt.
// The items are looked up once and their pointers used in each attempt, so they must outlive the
// wait.
testing::AssertionResult holds(Screen &screen, const std::vector<Clause> &clauses,
                               std::chrono::milliseconds patience)
{
    screen.settle();
    // Each item is found as a finger finds it, scrolled into view, before the window is grabbed.
    std::vector<QQuickItem *> items;
    items.reserve(clauses.size());
    // Clauses without an item still get a null entry, which keeps `items[i]` in step with
    // `clauses[i]`.
    for (const Clause &clause : clauses)
        items.push_back(clause.item.isEmpty() ? nullptr : screen.item(clause.item));
    // The outcome is dropped because the clauses judge the window themselves.
    std::ignore = screen.picturesArrived();
    testing::AssertionResult result = testing::AssertionSuccess();
    std::ignore = waitUntil(
        [&] {
            // Grabbed afresh on each attempt, so a change still under way can finish. The
            // conversion gives each pixel the same opaque alpha, leaving only the colours to
            // compare.
            const QImage shown = screen.grab().convertToFormat(QImage::Format_RGB32);
            // Starts over on each attempt; otherwise messages from earlier grabs would pile up and
            // an early failure would outlast a later success.
            result = testing::AssertionSuccess();
            bool all = true;
            for (std::size_t i = 0; i < clauses.size(); ++i) {
                // The first failure turns `result` into a failure, and later ones add their lines
                // to it.
                if (const auto held = clauses[i].check(shown, items[i]); !held) {
                    if (all)
                        result = testing::AssertionFailure();
                    all = false;
                    result << "\n  " << clauses[i].what << ": " << held.message();
                }
            }
            return all;
        },
        patience);
    return result;
}

} // namespace fenniq::test::look
