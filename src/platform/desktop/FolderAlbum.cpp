/*
 * Encodes a picture as PNG in memory, then writes it to the folder under a name not yet taken.
 */
#include "platform/desktop/FolderAlbum.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>

namespace fenniq {

std::optional<QString> FolderAlbum::save(const QImage &picture, FileAccess access)
{
    QBuffer png;
    if (picture.isNull() || !picture.save(&png, "PNG"))
        return std::nullopt;

    const QString stem = m_folder + "/Fenniq-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString path = stem + ".png";
    // Pictures saved within one second share a stem: the second gets "-2", the third "-3".
    for (int number = 2; QFile::exists(path); ++number)
        path = stem + u'-' + QString::number(number) + ".png";
    return writeFile(path, png.data(), access) ? std::optional(path) : std::nullopt;
}

} // namespace fenniq
