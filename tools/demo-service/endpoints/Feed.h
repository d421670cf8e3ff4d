#pragma once

#include <QJsonObject>
#include <QList>
#include <QSet>

namespace fenniq::demo {

/// The recommend feed: `world.state<Recommendations>()`. Each request gets the next batch of entries.
struct Recommendations {
    /// Stands for `advertRecord` among the entries.
    static constexpr qint64 advert = 0;

    QList<qint64> entries; ///< Video ids.
    qsizetype batchSize = 10;
    bool endless = true; ///< After the last entry comes the first again; otherwise, empty batches.
    QJsonObject advertRecord;
    QHash<QString, qsizetype> positions; ///< The next entry, by the token that asks.
};

} // namespace fenniq::demo
