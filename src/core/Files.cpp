#include "core/Files.h"

#include <QDir>
#include <QFileInfo>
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

namespace {

/// Whether `name` is `pattern` followed by the dot and the six letters or digits that Qt's temporary files
/// end in. A leading "*" in the pattern stands for any start. Told without regular expressions, whose
/// compiler and the code that it makes would take memory for the rest of the run.
bool isTemporaryCopy(QStringView name, QStringView pattern)
{
    constexpr qsizetype kSuffix = 7;
    if (name.size() <= kSuffix || name.at(name.size() - kSuffix) != u'.')
        return false;
    const auto isLetterOrDigit = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    };
    if (!std::ranges::all_of(name.last(kSuffix - 1), isLetterOrDigit))
        return false;
    const QStringView stem = name.chopped(kSuffix);
    return pattern.startsWith(u'*') ? stem.endsWith(pattern.mid(1), Qt::CaseInsensitive)
                                    : stem.compare(pattern, Qt::CaseInsensitive) == 0;
}

} // namespace

void removeInterruptedWrites(const QString &folder, const QStringList &names)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (std::ranges::any_of(names,
                                [&](const QString &pattern) { return isTemporaryCopy(name, pattern); }))
            QFile::remove(dir.filePath(name));
    }
}

} // namespace fenniq
