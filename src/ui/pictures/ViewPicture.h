#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace fenniq {

/// Takes the picture of a view that is saved, such as a card for the album.
///
///     ViewPicture.take(card, picture => root.controller.saveToLocal(picture))
class ViewPicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Draws `item` and hands the picture to `done`, unless the item has gone by then. The picture has the
    /// pixels that the item names in its `pixelsPerPoint`, those a phone's screen gives its points, and which
    /// it decodes its own pictures at, so that it is sharp wherever it is shown. What lies outside the
    /// item's outline, the round corners of its `radius`, is clear; within it the item should be opaque, as
    /// the software scene graph draws it on black. A picture that can't be taken is handed on empty.
    Q_INVOKABLE static void take(QQuickItem *item, const QJSValue &done);
};

} // namespace fenniq
