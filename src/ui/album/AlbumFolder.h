#pragma once

#include <QList>
#include <QString>

namespace fenniq {

enum class Media { Pictures, Videos };

struct AlbumEntry {
    QString path;
    QString name;
    bool isFolder = false;
    qint64 bytes = 0;
};

/// The subfolders of `folder` by name, then its pictures or videos, newest first.
QList<AlbumEntry> listAlbumFolder(const QString &folder, Media media);

} // namespace fenniq
