#pragma once

#include <QString>

namespace fenniq {

/// The hardware identifier that the system reports, such as "x86_64".
QString machineIdentifier();

/// The name under which that hardware is sold, or the identifier itself when it is not a known one.
QString deviceModelName(const QString &identifier = machineIdentifier());

/// Whether the screen has a notch, and so wants larger margins.
bool isIPhoneXFamily(const QString &identifier = machineIdentifier());

} // namespace fenniq
