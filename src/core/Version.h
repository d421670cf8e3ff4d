#pragma once

#include <QString>

namespace fenniq {

/// The version that the service knows this client by. It is also the version of the launch resources.
inline const QString kAppVersion = QStringLiteral("1.0.4");

/// Whether `code` names a later version than `current`. Dotted codes compare component by component ("2.0" is
/// later than "1.0.4"); a code without dots compares with `current` without its dots ("105" is later too).
/// A code that is not made of numbers is never later.
bool isNewerVersion(const QString &code, const QString &current = kAppVersion);

} // namespace fenniq
