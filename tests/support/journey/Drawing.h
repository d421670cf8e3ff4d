#pragma once

#include "support/journey/Screen.h"

#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace fenniq::test {

/// A drawing of `item` alone, made afresh from what it holds now; null if the window never made one.
QImage freshDrawing(QQuickItem *item);

/// Whether `shown`, a grab of the window, holds `item` as it draws itself now. A fresh drawing of the item
/// alone is made, and each of its pixels that is opaque enough must be on the window as that pixel laid
/// over some background: at least as bright as its own share, and no brighter than that and what it lets
/// through. A fully opaque pixel must be there as it is. A drawing kept from the item's earlier data fails,
/// and so does an item that draws next to nothing.
testing::AssertionResult showsAsItIs(const QImage &shown, QQuickItem *item);

/// The same for the item of that name on the topmost page, once pictures have arrived and fades have ended.
testing::AssertionResult showsAsItIs(Screen &screen, const QString &name);

/// Whether each item of these names on the topmost page is drawn from the picture of every `Still` that
/// holds it, rather than live; waits a little for the pictures to be drawn.
testing::AssertionResult drawnOnce(Screen &screen, const QStringList &names);

/// Whether the two grabs of the window match, pixel by pixel, within what rounding leaves; in the software
/// renderer, a picture against the plain items it stands for.
testing::AssertionResult drawnAlike(const QImage &one, const QImage &other);

/// The most that one colour channel of the two pixels differs by.
int channelDifference(QRgb one, QRgb other);

/// Whether the window shows what lies behind `item` at its four corners, as a card with round corners
/// would: each corner pixel as the pixel just beyond it.
testing::AssertionResult showsThroughCorners(const QImage &shown, QQuickItem *item);

/// Whether `picture`, a saved picture read back, is a card with round corners: it has an alpha channel, its
/// corner pixels are wholly clear and its middle wholly opaque.
testing::AssertionResult hasClearCorners(const QImage &picture);
/// Whether each pixel of `picture` is wholly opaque.
testing::AssertionResult isOpaque(const QImage &picture);

} // namespace fenniq::test
