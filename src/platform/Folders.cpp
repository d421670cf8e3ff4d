/*
 * Builds the set of folders from the desktop's standard locations or under one profile folder.
 */
#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>

namespace fenniq {

Folders Folders::standard()
{
    return {.home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/fenniq",
            .cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/fenniq",
            .pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)};
}

Folders Folders::inProfile(const QString &profile)
{
    // Made absolute once, so that a relative profile doesn't move when the working directory
    // changes.
    const QString root = QDir(profile).absolutePath();
    return {.home = root + "/data", .cache = root + "/cache", .pictures = root + "/Pictures"};
}

} // namespace fenniq
