#pragma once

#include "features/creator/upload/UploadStore.h"
#include "service/Services.h"

#include <QFutureWatcher>

namespace fenniq {

/// Takes one video to the upload server: it splits the file, checks and posts the chunks in order, one
/// request at a time, and asks for the merge. The first failure stops it; a later run goes on from the task
/// record, unless a chunk that is still to be sent has been lost. Destroying it aborts what is under way and
/// leaves the files as they are.
class QVX_KUploadManager : public QObject {
    Q_OBJECT

public:
    enum class Phase {
        Splitting,
        Sending,
        Merging,
        Stopped, ///< A later run goes on from the task record.
        /// A chunk that the server lacks, though it may have confirmed it before, is no longer on the disk as
        /// it was written, and its source is gone: no run can go on, and only a cancel frees the space.
        Lost,
    };

    QVX_KUploadManager(Services &services, UploadStore &store);
    ~QVX_KUploadManager() override;

    void startSplitting(UploadNeedModel video);
    void resume(TaskRecModel record);

    const UploadNeedModel &video() const { return m_task.video; }
    Phase phase() const { return m_phase; }
    int splitPercent() const { return m_splitting.progressValue(); }
    /// The bytes of the chunks before the one in hand.
    qint64 doneBytes() const;
    qint64 totalBytes() const;

signals:
    void changed();
    void splitFailed();
    void merged();

private:
    /// A chunk file on its way into a request.
    using Reading = QFuture<std::optional<Request>>;

    void checkChunk();
    void uploadChunk(const std::optional<Reading> &readAhead);
    Reading readChunk(qint64 index) const;
    void postChunk(const std::optional<Request> &request);
    void nextChunk();
    void mergeChunks();
    void stop(const char *reason);
    void enter(Phase phase);

    Services &m_services;
    UploadStore &m_store;
    TaskRecModel m_task; ///< Its `chunkInd` is the chunk in hand.
    Phase m_phase = Phase::Splitting;
    QFutureWatcher<TaskRecModel> m_splitting;
    QFutureWatcher<std::optional<Request>> m_reading;
    /// The chunk after the one being posted, read meanwhile so that the connection never waits for the disk.
    std::optional<Reading> m_readAhead;
    RequestHandle m_request;
};

} // namespace fenniq
