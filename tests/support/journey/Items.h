#pragma once

#include <QQuickItem>

namespace fenniq::test {

/// The visible items under `root`, parents before their children.
QList<QQuickItem *> visibleItems(QQuickItem *root);
/// The text that an item draws itself; empty for anything but a label or an input.
QString shownText(const QQuickItem *item);
/// The innermost visible items called `name`, from the top down; those that can be scrolled to come last.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name);

/// The names, or else the classes, of the items under `root` that run an animation while they are out of
/// sight. Any running animation keeps the window drawing at every vertical blank, although nothing on screen
/// changes.
QStringList animatedOutOfSight(QQuickItem *root);

QPoint sceneCentre(const QQuickItem *item);
/// Scrolls whatever holds `item` until it is in sight. False if it was already, or can't be brought there.
bool scrollIntoView(QQuickItem *item);

} // namespace fenniq::test
