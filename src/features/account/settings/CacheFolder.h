#pragma once

#include <QString>

/// Measures and empties the app's cache folder. Neither follows a link, and both may run on any thread.
namespace fenniq::CacheFolder {

/// The bytes of all files under `folder`.
qint64 size(const QString &folder);

/// Removes everything but "Snapshots" and what may not be removed. False when another failure stopped it.
bool clear(const QString &folder);

} // namespace fenniq::CacheFolder
