#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenniq {

/// Finds the room by which a wrapped paragraph can be narrowed so that its last line holds more than a lone
/// character, without taking one more line.
class TextBalance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// How much narrower than `width` the text is best laid out; 0 where it fits on one line, where its last
    /// line holds more than one character already, or where no narrower width helps.
    Q_INVOKABLE static qreal slack(const QString &text, const QFont &font, qreal width);
};

} // namespace fenniq
