#pragma once

#include <QString>

namespace fenniq {

/// What an archive may unpack to. Sizes are counted as written, since an archive can lie about them.
struct UnzipLimits {
    qint64 bytes = 256 << 20;
    qint64 entries = 20'000;
};

/// Unpacks the zip in `archive` into `folder`. False, perhaps with some files written, when it is damaged,
/// passes a limit, or holds a link or a name that leads out of the folder.
[[nodiscard]] bool unzip(const QByteArray &archive, const QString &folder, UnzipLimits limits = {});

} // namespace fenniq
