/*
 * Splits a video into chunk files and keeps the record that lets another run go on with them.
 * Loading reads the record on the caller's thread, while splitting, confirming and clearing are
 * jobs of the worker. The files are changed in such an order that a run which ends halfway leaves
 * either a record to resume from or leftovers that the next load clears.
 */
#include "features/creator/upload/UploadStore.h"

#include "core/Files.h"
#include "core/Text.h"

#include <QDir>
#include <QtConcurrentRun>

namespace fenniq {
namespace {

// Unbuffered, so a full disk shows in the count that `write` returns and not only when the file
// closes.
bool writeChunk(const QString &path, const char *data, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(data, size) == size;
}

/// Fills the record's lists. False unless the chunks hold as many bytes as were hashed at the import.
bool writeChunks(QFile &source, const QString &folder, TaskRecModel &record, QPromise<TaskRecModel> &promise)
{
    const qint64 total = toInteger(record.video.size.value_or(QString())).value_or(0);
    if (total < 1 || !source.isOpen() || source.size() != total || !QDir().mkpath(folder))
        return false;

    promise.setProgressRange(0, 100);
    QByteArray buffer(kChunkSize, Qt::Uninitialized);
    // A file of 12000000 bytes gives chunks of 5248000, 5248000 and 1504000, with the progress at
    // 43, 87 and 100.
    for (qint64 done = 0; done < total; done += kChunkSize) {
        const qint64 size = std::min(kChunkSize, total - done);
        // The number is the count of chunks so far, which equals this chunk's index only until the
        // lists grow below.
        const QString path = folder + u'/' + record.video.uniqueFileName.value_or(QString()) + u'-'
                             + QString::number(record.chunks()) + ".ceb";
        if (promise.isCanceled() || source.read(buffer.data(), size) != size
            || !writeChunk(path, buffer.constData(), size))
            return false;
        record.urls.append(path);
        record.sizeArr.append(size);
        promise.setProgressValue(int(100 * (done + size) / total));
    }
    return true;
}

} // namespace

UploadStore::UploadStore(const Folders &folders)
    : m_chunkFolder(folders.documents() + "/KUploadFenPian")
    , m_recordPath(folders.documents() + "/task.archiver")
{
    m_worker.setMaxThreadCount(1);
}

// Doesn't wait for queued jobs. The holder calls it only as long as this run has not started an
// upload. A missing file counts as empty bytes, which are refused and so cleared, but one that
// exists and can't be read stays for another try.
std::optional<TaskRecModel> UploadStore::load()
{
    const std::optional<QByteArray> bytes = readFile(m_recordPath);
    if (!bytes && QFile::exists(m_recordPath)) {
        qWarning("The record of the last upload can't be read");
        return std::nullopt;
    }
    auto record = readTaskRecord(bytes.value_or(QByteArray()), m_chunkFolder);
    if (!record)
        clear();
    return record;
}

QFuture<TaskRecModel> UploadStore::split(const UploadNeedModel &video)
{
    // Opened at once: the selection page deletes its copies when it closes, which may be before the job runs.
    const auto source = std::make_shared<QFile>(video.localPath.value_or(QString()));
    // A failure to open isn't reported here. The job finds the file closed and ends without a
    // result.
    source->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return QtConcurrent::run(&m_worker, [this, video, source](QPromise<TaskRecModel> &promise) {
        TaskRecModel record{.video = video};
        if (!writeChunks(*source, m_chunkFolder, record, promise))
            return removeFiles();
        // Saved before the source goes, as from then on only the chunks hold the video.
        save(record);
        source->remove();
        promise.addResult(record);
    });
}

// The record is saved with the index of the confirmed chunk, not the next one. After the last of 3
// chunks that is 2, since `readTaskRecord` would refuse 3. The job has its own copy, so the caller
// may change its record at once.
void UploadStore::confirmChunk(const TaskRecModel &record)
{
    m_worker.start([this, record] {
        save(record);
        QFile::remove(record.urls[record.chunkInd]);
    });
}

void UploadStore::clear()
{
    m_worker.start([this] { removeFiles(); });
}

void UploadStore::save(const TaskRecModel &record) const
{
    // The upload can go on without it.
    if (!writeFile(m_recordPath, taskRecordBytes(record), FileAccess::OwnerOnly))
        qWarning("The record of the upload can't be written");
}

// The record goes first. Chunks left behind without it are cleared by the next load, whereas a
// record without chunks would look valid.
void UploadStore::removeFiles() const
{
    QFile::remove(m_recordPath);
    QDir(m_chunkFolder).removeRecursively();
}

} // namespace fenniq
