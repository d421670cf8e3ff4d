#pragma once

#include <QByteArray>
#include <QString>

namespace fenniq {

/// Downloaded picture files by address, kept as they arrived. Safe on any thread, and the folder may be
/// emptied at any time.
class PictureDiskCache {
public:
    explicit PictureDiskCache(QString folder);

    /// Empty when the address is not cached.
    QByteArray read(const QString &address) const;
    void write(const QString &address, const QByteArray &data) const;
    /// Removes the files older than a week, then the oldest until `maxBytes` remain.
    void trim(qint64 maxBytes) const;

private:
    QString pathOf(const QString &address) const;

    QString m_folder;
};

} // namespace fenniq
