#pragma once

#include <QQuickItem>

namespace fenniq::test {

/// The visible items under `root`, parents before their children.
QList<QQuickItem *> visibleItems(QQuickItem *root);
/// The text that an item draws itself; empty for anything but a label or an input.
QString shownText(const QQuickItem *item);
/// The innermost visible items called `name`, from the top down; those that can be scrolled to come last.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name);

QPoint sceneCentre(const QQuickItem *item);
/// Scrolls whatever holds `item` until it is in sight. False if it was already, or can't be brought there.
bool scrollIntoView(QQuickItem *item);

} // namespace fenniq::test
