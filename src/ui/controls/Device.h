#pragma once

#include "platform/DeviceModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenniq {

/// What layouts need to know of the hardware.
class Device : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The room to keep clear along the bottom of the screen: 30 points on a phone with a notch.
    Q_PROPERTY(int bottomInset READ bottomInset CONSTANT)

public:
    static int bottomInset() { return isIPhoneXFamily() ? 30 : 0; }
};

} // namespace fenniq
