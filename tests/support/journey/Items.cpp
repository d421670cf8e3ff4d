/*
 * Finds items in a Qt Quick scene by the name or text they carry, and scrolls them towards the
 * middle of the Flickable that holds them. A lookup walks the visible items parents first, which
 * lets a label replace the button around it, then sorts the matches by their place in the window.
 * A second walk looks for animations running on hidden items. Nothing is kept between calls.
 */
#include "support/journey/Items.h"

#include <QQuickWindow>

namespace fenniq::test {
namespace {

void collectVisible(QQuickItem *item, QList<QQuickItem *> &items)
{
    // Hidden ancestors already count in isVisible(), so stopping here loses no visible item.
    // Opacity does not count.
    if (!item->isVisible())
        return;
    items.append(item);
    for (QQuickItem *child : item->childItems())
        collectVisible(child, items);
}

bool isCalled(QQuickItem *item, const QString &name)
{
    const auto isField = [&] {
        return item->property("placeholder").toString() == name && item->property("input").isValid();
    };
    const auto isControl = [&] {
        return item->property("pressed").isValid() && item->property("text") == name;
    };
    return item->objectName() == name || shownText(item) == name || isControl() || isField();
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

/// Moves one axis of a Flickable by `shift`, as far as its content reaches.
bool scrollBy(QQuickItem *flickable, Qt::Orientation axis, qreal shift)
{
    const bool vertical = axis == Qt::Vertical;
    const auto read = [&](const char *y, const char *x) {
        return flickable->property(vertical ? y : x).toReal();
    };
    const qreal start = read("originY", "originX") - read("topMargin", "leftMargin");
    // With origin 0, margins of 10 above and 20 below, content of 1000 and a height of 400, the
    // range runs from -10 to 620.
    const qreal end = read("originY", "originX") + read("contentHeight", "contentWidth")
                      + read("bottomMargin", "rightMargin") - read("height", "width");
    const qreal now = read("contentY", "contentX");
    // Content shorter than the view puts `end` before `start`; std::clamp needs its bounds in
    // order, so both then become `start`.
    const qreal target = std::clamp(now + shift, start, std::max(start, end));
    if (std::abs(target - now) < 1)
        return false;
    return flickable->setProperty(vertical ? "contentY" : "contentX", target);
}

bool isAnimation(const QMetaObject *meta)
{
    for (; meta; meta = meta->superClass())
        if (qstrcmp(meta->className(), "QQuickAbstractAnimation") == 0)
            return true;
    return false;
}

// Follows both QObject children, where animations live, and child items, whose QObject parent may
// be another object. An item can be reached both ways, so `seen` keeps it from being walked twice.
void collectAnimatedOutOfSight(QObject *object, QSet<QObject *> &seen, QStringList &found)
{
    if (seen.contains(object))
        return;
    seen.insert(object);
    if (isAnimation(object->metaObject()) && object->property("running").toBool()) {
        // An animation may sit inside a group or another object that is no item, so the nearest
        // item above it is judged.
        QObject *owner = object->parent();
        while (owner && !qobject_cast<QQuickItem *>(owner))
            owner = owner->parent();
        if (auto *item = qobject_cast<QQuickItem *>(owner); item && !item->isVisible())
            found.append(item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName());
    }
    for (QObject *child : object->children())
        collectAnimatedOutOfSight(child, seen, found);
    if (auto *item = qobject_cast<QQuickItem *>(object))
        for (QQuickItem *child : item->childItems())
            collectAnimatedOutOfSight(child, seen, found);
}

} // namespace

QList<QQuickItem *> visibleItems(QQuickItem *root)
{
    QList<QQuickItem *> items;
    collectVisible(root, items);
    return items;
}

QString shownText(const QQuickItem *item)
{
    const bool draws =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    return draws ? item->property("text").toString() : QString();
}

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *item : visibleItems(root)) {
        if (!isCalled(item, name))
            continue;
        // A button and its own label are one thing.
        if (!found.isEmpty() && found.last()->isAncestorOf(item))
            found.removeLast();
        found.append(item);
    }
    const QRect screen({}, root->window()->size());
    // False sorts before true: matches off to the side come last, and those above the window come
    // after those level with it or below. Equal centres keep the order of the walk.
    std::ranges::stable_sort(found, {}, [&](const QQuickItem *item) {
        const QPoint centre = sceneCentre(item);
        const bool sideways = centre.x() < 0 || centre.x() >= screen.width();
        return std::tuple(sideways, centre.y() < 0, centre.y(), centre.x());
    });
    return found;
}

QStringList animatedOutOfSight(QQuickItem *root)
{
    QSet<QObject *> seen;
    QStringList found;
    collectAnimatedOutOfSight(root, seen, found);
    return found;
}

QPoint sceneCentre(const QQuickItem *item)
{
    return sceneRect(item).center().toPoint();
}

// Makes at most one move per call, on one axis of the nearest Flickable that can still move, so a
// caller repeats it until it returns false.
bool scrollIntoView(QQuickItem *item)
{
    for (QQuickItem *holder = item->parentItem(); holder; holder = holder->parentItem()) {
        if (!holder->inherits("QQuickFlickable"))
            continue;
        const QRectF frame = sceneRect(holder) & QRectF({}, item->window()->size());
        const QPointF centre = sceneCentre(item);
        // Brings the item to the middle of the frame: with a frame from 0 to 400 and the item's
        // centre at 700, the content moves by 500 and the centre lands at 200.
        const QPointF shift = centre - frame.center();
        if ((centre.y() < frame.top() || centre.y() >= frame.bottom())
            && scrollBy(holder, Qt::Vertical, shift.y()))
            return true;
        if ((centre.x() < frame.left() || centre.x() >= frame.right())
            && scrollBy(holder, Qt::Horizontal, shift.x()))
            return true;
    }
    return false;
}

} // namespace fenniq::test
