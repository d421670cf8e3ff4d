#pragma once

#include <QString>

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

} // namespace fenniq
