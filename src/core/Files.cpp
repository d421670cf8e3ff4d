#include "core/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace fenniq {

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    return file.error() == QFile::NoError ? std::optional(content) : std::nullopt;
}

bool writeFile(const QString &path, const QByteArray &content, FileAccess access)
{
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly))
        return false;
    if (access == FileAccess::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    return file.write(content) == content.size() && file.commit();
}

void removeInterruptedWrites(const QString &folder, const QStringList &names)
{
    // Qt's temporary files end in six random letters and digits.
    static const QRegularExpression suffix(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    QStringList filters;
    for (const QString &name : names)
        filters.append(name + ".??????");
    const QDir dir(folder);
    for (const QString &name : dir.entryList(filters, QDir::Files | QDir::Hidden | QDir::System)) {
        if (suffix.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
    }
}

} // namespace fenniq
