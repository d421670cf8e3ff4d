#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenniq {

/// The few of Qt's constants that the views use. QML would read them as `Qt.Name`, but the first such read
/// copies every enumeration of Qt's namespace into a new meta-object, some 7 ms on the GUI thread at launch.
/// These are read from this small type instead.
class QtConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only constants.")

public:
    enum Alignment {
        AlignLeft = Qt::AlignLeft,
        AlignHCenter = Qt::AlignHCenter,
        AlignRight = Qt::AlignRight
    };
    Q_ENUM(Alignment)

    enum Cursor { PointingHandCursor = Qt::PointingHandCursor };
    Q_ENUM(Cursor)

    enum Buttons { AllButtons = Qt::AllButtons };
    Q_ENUM(Buttons)

    enum Key { Key_Return = Qt::Key_Return, Key_Enter = Qt::Key_Enter };
    Q_ENUM(Key)

    enum InputHints {
        ImhDigitsOnly = Qt::ImhDigitsOnly,
        ImhFormattedNumbersOnly = Qt::ImhFormattedNumbersOnly,
        ImhDialableCharactersOnly = Qt::ImhDialableCharactersOnly,
    };
    Q_ENUM(InputHints)
};

} // namespace fenniq
