/*
 * Drives one video through splitting, sending and merging as a chain of callbacks. For the chunk
 * in hand, checkChunk asks the server whether it is there; if not, the chunk is read on a worker
 * thread and posted, and nextChunk moves on or asks for the merge. While one chunk is being posted
 * the next is read ahead, and the following check hands that reading on or drops it. m_task holds
 * the position, so resume can enter the chain at any chunk of a record.
 */
#include "features/creator/upload/QVX_KUploadManager.h"

#include "features/creator/upload/ChunkServerAnswers.h"
#include "service/api/BlankApi.h"

#include <QLoggingCategory>
#include <QtConcurrentRun>

namespace fenniq {
namespace {

Q_LOGGING_CATEGORY(uploadLog, "fenniq.upload")

/// The cover is only ever shown in the row of the uploading page.
constexpr int kCoverSide = 256;

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

/// Nothing unless the file still has the size that it was written with.
std::optional<Request> chunkRequest(const BlankApi::ChunkFields &fields, const QString &path, qint64 size)
{
    // Runs on a worker thread, so it works from its arguments alone and reports a missing or
    // altered file by returning nothing.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.size() != size)
        return std::nullopt;
    const QByteArray chunk = file.read(size);
    return chunk.size() == size ? std::optional(BlankApi::postChunk(fields, chunk)) : std::nullopt;
}

} // namespace

QVX_KUploadManager::QVX_KUploadManager(Services &services, UploadStore &store)
    : m_services(services)
    , m_store(store)
{
    connect(&m_splitting, &QFutureWatcherBase::progressValueChanged, this, &QVX_KUploadManager::changed);
    connect(&m_splitting, &QFutureWatcherBase::finished, this, [this] {
        // No result means that splitting failed; otherwise the fresh record takes the same way as
        // one from an earlier run.
        if (m_splitting.future().resultCount() == 0)
            emit splitFailed();
        else
            resume(m_splitting.result());
    });
    connect(&m_reading, &QFutureWatcherBase::finished, this,
            [this] { postChunk(m_reading.future().takeResult()); });
}

QVX_KUploadManager::~QVX_KUploadManager()
{
    m_splitting.cancel();
    m_request.cancel();
}

void QVX_KUploadManager::startSplitting(UploadNeedModel video)
{
    // A video without a cover keeps its null image, as there is nothing to scale.
    if (!video.image.isNull())
        video.image =
            video.image.scaled(kCoverSide, kCoverSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_task = {.video = std::move(video)};
    m_splitting.setFuture(m_store.split(m_task.video));
}

void QVX_KUploadManager::resume(TaskRecModel record)
{
    // The record's chunkInd must be a valid index, because checkChunk uses it on sizeArr at once.
    m_task = std::move(record);
    checkChunk();
}

qint64 QVX_KUploadManager::doneBytes() const
{
    // While merging, chunkInd still names the last chunk, so the sum below would leave that one
    // out. With sizes 5, 5 and 3 and chunkInd 2 it gives 10 of 13.
    if (m_phase == Phase::Merging)
        return totalBytes();
    return std::accumulate(m_task.sizeArr.begin(), m_task.sizeArr.begin() + m_task.chunkInd, qint64(0));
}

qint64 QVX_KUploadManager::totalBytes() const
{
    return text(video().size).toLongLong();
}

void QVX_KUploadManager::checkChunk()
{
    const Request check =
        BlankApi::chunkCheck(text(video().uniqueFileName), m_task.sizeArr[m_task.chunkInd], m_task.chunkInd);
    m_request = m_services.sender.send(check, this, [this](const Answer &answer) {
        // Taken out before the answer is looked at, so that a reading for a chunk the server
        // already has is dropped and cannot be used for a later one.
        const std::optional<Reading> readAhead = std::exchange(m_readAhead, {});
        const std::optional<bool> isThere = ChunkServer::has(answer);
        if (!isThere)
            stop("its check got no answer");
        else if (*isThere)
            nextChunk();
        else
            uploadChunk(readAhead);
    });
    enter(Phase::Sending);
}

void QVX_KUploadManager::uploadChunk(const std::optional<Reading> &readAhead)
{
    // The reading ahead may still be running; the watcher then posts it when it finishes.
    m_reading.setFuture(readAhead ? *readAhead : readChunk(m_task.chunkInd));
}

QVX_KUploadManager::Reading QVX_KUploadManager::readChunk(qint64 index) const
{
    // The fields are gathered here and passed by value, so the worker does not touch m_task while
    // it may be changing.
    const BlankApi::ChunkFields fields{.userId = text(m_services.appInfo.sys().ppvod_upload_key),
                                       .uniqueFileName = text(video().uniqueFileName),
                                       .chunk = QString::number(index),
                                       .user = text(video().user),
                                       .chunks = QString::number(m_task.chunks()),
                                       .category = BlankApi::kCategory,
                                       .md5 = text(video().md5),
                                       .type = video().type.value_or("video/mp4"),
                                       .size = text(video().size)};
    return QtConcurrent::run(chunkRequest, fields, m_task.urls[index], m_task.sizeArr[index]);
}

void QVX_KUploadManager::postChunk(const std::optional<Request> &request)
{
    if (!request) {
        qCInfo(uploadLog, "Lost at chunk %lld: its file is gone or has changed", m_task.chunkInd);
        m_readAhead.reset();
        return enter(Phase::Lost);
    }
    m_request = m_services.sender.send(*request, this, [this](const Answer &answer) {
        if (!ChunkServer::stored(answer))
            return stop("it was not stored");
        // Must come before nextChunk, while chunkInd still names the chunk that was stored.
        m_store.confirmChunk(m_task);
        nextChunk();
    });
    // Of 3 chunks, the one at index 2 is the last and has nothing after it to read. At most one
    // chunk is read ahead, which bounds the memory used.
    if (m_task.chunkInd + 1 < m_task.chunks())
        m_readAhead = readChunk(m_task.chunkInd + 1);
}

void QVX_KUploadManager::nextChunk()
{
    // The index stays on the last chunk during the merge, so a resume after a failed merge checks
    // that chunk again and then asks for the merge once more.
    if (m_task.chunkInd + 1 == m_task.chunks())
        return mergeChunks();
    ++m_task.chunkInd;
    checkChunk();
}

void QVX_KUploadManager::mergeChunks()
{
    // `ext` is what follows the last slash of the type: "video/mp4" gives "mp4".
    const Request merge = BlankApi::Merge({.md5 = text(video().md5),
                                           .chunks = QString::number(m_task.chunks()),
                                           .name = text(video().uniqueFileName),
                                           .fileoldname = text(video().name),
                                           .ext = text(video().type).section(u'/', -1),
                                           .user = text(video().user),
                                           .tmpl = text(video().ppvod_upload_tpl_id),
                                           .tmplname = text(video().ppvod_upload_tpl_name)});
    m_request = m_services.sender.send(merge, this, [this](const Answer &answer) {
        // Any 2xx status counts as merged; the body is not looked at.
        if (ChunkServer::answered(answer))
            emit merged();
        else
            stop("the merge failed");
    });
    enter(Phase::Merging);
}

void QVX_KUploadManager::stop(const char *reason)
{
    qCInfo(uploadLog, "Stopped at chunk %lld: %s", m_task.chunkInd, reason);
    // A resume starts with the chunk in hand. If posting chunk 4 failed with chunk 5 read ahead,
    // keeping that reading would send the data of 5 in place of 4.
    m_readAhead.reset();
    enter(Phase::Stopped);
}

void QVX_KUploadManager::enter(Phase phase)
{
    m_phase = phase;
    // Emitted even when the phase stays the same: checkChunk enters Sending for each chunk, and
    // that is how listeners learn that doneBytes has grown.
    emit changed();
}

} // namespace fenniq
