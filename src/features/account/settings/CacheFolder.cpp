/*
 * Measures and empties a folder through one shared listing, which includes hidden entries and is
 * empty for a nameless or linked folder. The folder itself stays.
 */
#include "features/account/settings/CacheFolder.h"

#include <QDir>

#include <filesystem>

namespace fenniq::CacheFolder {
namespace {

QFileInfoList entriesOf(const QString &folder)
{
    // An empty name would stand for the working directory.
    if (folder.isEmpty() || QFileInfo(folder).isSymLink())
        return {};
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Unsorted);
}

} // namespace

qint64 size(const QString &folder)
{
    qint64 bytes = 0;
    for (const QFileInfo &entry : entriesOf(folder)) {
        // Links are left out, so nothing outside the folder is counted.
        if (!entry.isSymLink())
            bytes += entry.isDir() ? size(entry.filePath()) : entry.size();
    }
    return bytes;
}

bool clear(const QString &folder)
{
    for (const QFileInfo &entry : entriesOf(folder)) {
        std::error_code error;
        // Only an entry directly in the folder is spared by this name.
        if (entry.fileName() != u"Snapshots")
            std::filesystem::remove_all(entry.filesystemFilePath(), error);
        // Entries that permissions protect are passed over, so true can be returned with some
        // left. Another error stops the loop before the remaining entries.
        if (error && error != std::errc::operation_not_permitted && error != std::errc::permission_denied)
            return false;
    }
    return true;
}

} // namespace fenniq::CacheFolder
