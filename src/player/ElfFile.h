#pragma once

#include <QByteArrayList>
#include <QString>

namespace fenniq {

/// The sonames that the 64-bit ELF library at `path` names as its dependencies, in its order; none where it
/// can't be read.
QByteArrayList neededLibraries(const QString &path);

} // namespace fenniq
