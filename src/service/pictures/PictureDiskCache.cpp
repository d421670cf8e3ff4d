#include "service/pictures/PictureDiskCache.h"

#include "core/Files.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>

namespace fenniq {
namespace {

constexpr QLatin1StringView kSuffix(".picture");

} // namespace

PictureDiskCache::PictureDiskCache(QString folder)
    : m_folder(std::move(folder))
{
}

QByteArray PictureDiskCache::read(const QString &address) const
{
    return readFile(pathOf(address)).value_or(QByteArray());
}

void PictureDiskCache::write(const QString &address, const QByteArray &data) const
{
    // A picture that cannot be kept is simply downloaded again.
    std::ignore = writeFile(pathOf(address), data);
}

void PictureDiskCache::trim(qint64 maxBytes) const
{
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addDays(-7);
    qint64 total = 0;
    // Without a name filter, which would bring in the regular expressions' compiler for the rest of the run.
    for (const QFileInfo &file : QDir(m_folder).entryInfoList(QDir::Files, QDir::Time)) {
        if (!file.fileName().endsWith(kSuffix))
            continue;
        total += file.size();
        if (total > maxBytes || file.lastModified() < oldest)
            QFile::remove(file.filePath());
    }
}

QString PictureDiskCache::pathOf(const QString &address) const
{
    const QByteArray name = QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex();
    return m_folder + '/' + QString::fromLatin1(name) + kSuffix;
}

} // namespace fenniq
