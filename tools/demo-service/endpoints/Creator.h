#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace fenniq::demo {

/// A video that is not on the shelf. Once its file has arrived, it becomes one of the world's videos.
struct Draft {
    enum class Stage { Uploading, InReview, Rejected, Removed };

    qint64 id = 0;
    QString authorCode;
    QString title;
    QString cover;
    qint64 coins = 0;
    QList<qint64> tags;
    QString fileHash; ///< The MD5 of the file's first 10 MiB.
    Stage stage = Stage::Uploading;
};

/// The creators' side of the world: `world.state<Studio>()`.
struct Studio {
    QList<Draft> drafts;
    QStringList withSamples; ///< The accounts that have been given their sample drafts.
    /// When each account finished an upload.
    QMultiHash<QString, QDateTime> uploadTimes;
    /// The merged files, by their MD5.
    QHash<QString, QString> files;
};

} // namespace fenniq::demo
