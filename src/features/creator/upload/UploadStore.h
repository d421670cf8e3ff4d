#pragma once

#include "features/creator/upload/TaskRecModel.h"
#include "platform/Folders.h"

#include <QFuture>
#include <QThreadPool>

namespace fenniq {

/// The files of the one upload: its chunks and its task record.
///
/// Changes are made on one worker thread in the order they were asked for, so the interface never waits for
/// the disk and a late write can't bring back what was cleared. The destructor waits for them.
class UploadStore {
public:
    explicit UploadStore(const Folders &folders);

    QString chunkFolder() const { return m_chunkFolder; }

    /// The record that an earlier run left. A damaged one is cleared, as are chunks without a record.
    std::optional<TaskRecModel> load();

    /// Cuts `video.localPath` into chunk files, writes the record and then deletes the source. Progress is in
    /// percent. After a failure or a cancel there is no result and no chunk, and the source is still there.
    QFuture<TaskRecModel> split(const UploadNeedModel &video);
    /// Notes that the server has the chunk `record.chunkInd`, and deletes its file.
    void confirmChunk(const TaskRecModel &record);
    void clear();

private:
    void save(const TaskRecModel &record) const;
    void removeFiles() const;

    const QString m_chunkFolder;
    const QString m_recordPath;
    QThreadPool m_worker; ///< Last, so that its jobs end before what they read.
};

} // namespace fenniq
