/*
 * Lists one folder in two passes, so that subfolders stand before files and each group keeps an
 * order of its own.
 */
#include "ui/album/AlbumFolder.h"

#include <QDir>

namespace fenniq {

QList<AlbumEntry> listAlbumFolder(const QString &folder, Media media)
{
    // QDir ignores case in these patterns by default, so "A.JPG" is listed too.
    const QStringList patterns =
        media == Media::Pictures
            ? QStringList{"*.png", "*.jpg", "*.jpeg", "*.webp", "*.gif"}
            : QStringList{"*.mp4", "*.m4v", "*.mov", "*.mpg", "*.mpeg", "*.mkv", "*.webm", "*.avi"};
    const QDir directory(folder);
    QList<AlbumEntry> entries;
    for (const QFileInfo &file :
         directory.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)
             + directory.entryInfoList(patterns, QDir::Files | QDir::Readable, QDir::Time))
        entries.append({file.filePath(), file.fileName(), file.isDir(), file.size()});
    return entries;
}

} // namespace fenniq
