#pragma once

#include <QStringList>

#include <optional>

namespace fenniq {

/// Who may read a file that the app writes.
enum class FileAccess { Ordinary, OwnerOnly };

/// The whole file, if it can be read.
std::optional<QByteArray> readFile(const QString &path);

/// Replaces the file in one step, so that a crash leaves the old content or the new. Makes its folder if need
/// be.
[[nodiscard]] bool writeFile(const QString &path, const QByteArray &content,
                             FileAccess access = FileAccess::Ordinary);

/// Removes from `folder` the temporary copies that an interrupted `writeFile` (or a temporary file of the
/// app) left behind: the name of a file in `names` (or, for a name that begins with "*", any name that ends
/// like it) followed by a dot and six letters or digits. Nothing else is touched, nor any sub-folder.
void removeInterruptedWrites(const QString &folder, const QStringList &names);

} // namespace fenniq
