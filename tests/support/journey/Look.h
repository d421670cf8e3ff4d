#pragma once

#include "support/journey/Screen.h"

#include <QColor>
#include <QImage>
#include <QRectF>

#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

/// What a view is described to look like, checked on what the window draws.
///
/// A clause names one thing of the look (a colour at a point, a fill, a frame, a gradient, a text's colour
/// and font, round corners, an empty band) and reads it off one grab of the window. Colours hold within 8 per
/// channel, frames within 2 points. Points are the window's; a grab in device pixels is read at its ratio.
namespace fenniq::test::look {

inline constexpr int kChannelTolerance = 8;
inline constexpr qreal kPointTolerance = 2;

struct Clause {
    /// What the description gives, said so that a failure reads as the clause it breaks.
    std::string what;
    /// The item that the clause is about, found as a finger would find it; none for a region of the window.
    QString item;
    /// Reads the clause off `shown`, a grab of the window (in its own format), with the item if it names one.
    std::function<testing::AssertionResult(const QImage &shown, QQuickItem *item)> check;
};

/// The window's colour at `point`.
Clause colourAt(std::string what, QPointF point, QColor colour);
/// Every pixel of `area` is of that colour: a plain fill.
Clause fills(std::string what, QRectF area, QColor colour);
/// The inside of the named item is of that colour: its middle and a point near each edge's middle, four
/// points in from the edge, so that round corners and borders don't count.
Clause fillOf(const QString &item, QColor colour);
/// The named item's frame on the window, within 2 points. Where its fill stands out from what lies around it,
/// its edges are on the pixels too: just inside each edge's middle the colour is the item's, just outside
/// not.
Clause frameOf(const QString &item, QRectF frame);
/// The named item's frame on the window, within 2 points, with no look at its pixels: for an item without a
/// fill of its own, such as an icon or a text over a video, whose surroundings say nothing of its edges.
Clause placeOf(const QString &item, QRectF frame);
/// A linear gradient over `area`, from `from` to `to` across it: its two ends (two points in) and its middle,
/// which must lie between them.
Clause gradient(std::string what, QRectF area, QColor from, QColor to, Qt::Orientation = Qt::Horizontal);
/// The named text is set at that pixel size and weight, and some of its glyphs' pixels are in that colour.
/// (In the OpenGL pass of a journey, within twice the tolerance.)
Clause text(const QString &item, QColor colour, int pixelSize, bool bold = false);
enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };
inline constexpr int kTopCorners = TopLeft | TopRight;
inline constexpr int kBottomCorners = BottomLeft | BottomRight;
inline constexpr int kAllCorners = kTopCorners | kBottomCorners;
/// The named item's corners are round with that radius: at each corner in `which` the window shows, at the
/// corner itself, the colour that lies just beyond the item, and a little inside the rounding the item's own
/// fill (its middle's colour). Each corner not in `which` is square: the fill reaches its very pixel.
Clause corners(const QString &item, qreal radius, int which = kAllCorners);
/// Nothing stands in `area`: each of its rows is one colour. A line or bar that the description leaves out.
Clause blank(std::string what, QRectF area);

/// Checks every clause on a grab of the window, once the pages have come to rest and pictures have arrived,
/// grabbing again while anything fails for up to `patience` (a fade may still be under way). Fails with
/// every clause that still fails.
testing::AssertionResult holds(Screen &screen, const std::vector<Clause> &clauses,
                               std::chrono::milliseconds patience = std::chrono::seconds(5));

/// Where the item lies on the window, in points.
QRectF frameInWindow(const QQuickItem *item);

/// An area of the window in points, on a grab of it at `ratio` pixels to the point, to whole pixels.
QRect pixelsOf(const QRectF &points, qreal ratio);

/// Where the item lies on a grab of the window at `ratio` pixels to the point: its frame, to whole pixels.
QRect pixelsInWindow(const QQuickItem *item, qreal ratio);

/// Where the named item's own pixels lie on the window, in points: the bounds, within its frame, of those
/// that change when it is hidden. Empty where it draws nothing. For a text, the place of its glyphs.
QRectF inkOf(Screen &screen, const QString &item, int index = 0);

/// The colour that `top` at `alpha` makes over an opaque `ground`, as a view describes a translucent colour.
inline QColor over(QColor top, qreal alpha, QColor ground)
{
    const auto mix = [alpha](int above, int below) {
        return int(std::lround(above * alpha + below * (1 - alpha)));
    };
    return {mix(top.red(), ground.red()), mix(top.green(), ground.green()), mix(top.blue(), ground.blue())};
}

/// The app's background, under every page that names no ground of its own.
inline const QColor kBackground(0x1C, 0x0C, 0x3D);
/// White at `alpha` over that background, as the views give their translucent texts and lines.
inline QColor whiteOverBackground(qreal alpha)
{
    return over(Qt::white, alpha, kBackground);
}

} // namespace fenniq::test::look
