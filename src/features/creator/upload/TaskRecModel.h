#pragma once

#include "service/models/CreatorModels.h"

namespace fenniq {

/// 5 MiB and 5 KiB.
inline constexpr qint64 kChunkSize = 5'248'000;

/// All that a later run needs to go on with an upload.
struct TaskRecModel {
    UploadNeedModel video;
    QStringList urls;      ///< The chunk files, by index.
    QList<qint64> sizeArr; ///< Their sizes.
    qint64 chunkInd = 0;   ///< Where to start checking. The server has every chunk before this one.

    qint64 chunks() const { return sizeArr.size(); }
};

/// The record as JSON. The source's path and the uploader key are left out: resuming needs neither.
QByteArray taskRecordBytes(const TaskRecModel &record);

/// The record in `bytes`. Nothing unless its chunks add up to the file, `chunkInd` is one of them, and all
/// lie directly in `chunkFolder`, for these files will be sent away and deleted. Touches no file.
std::optional<TaskRecModel> readTaskRecord(const QByteArray &bytes, const QString &chunkFolder);

} // namespace fenniq
