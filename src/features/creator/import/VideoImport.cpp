/*
 * Turns a picked file into a videoInfo and copies it on a worker thread. describeVideo fills in
 * what the name and the probe tell; copyAndHash then adds the length and two MD5 values, reading
 * the source once and feeding the same blocks to the copy and the hash.
 */
#include "features/creator/import/VideoImport.h"

#include <QFile>
#include <QUrl>
#include <QtConcurrentRun>

#include <openssl/evp.h>

#include <cmath>

namespace fenniq {
namespace {

constexpr qint64 kBlockSize = 1 << 20;
// Must stay a multiple of kBlockSize, since copyBlocks takes the first hash when a block ends
// exactly here.
constexpr qint64 kHeadSize = 10 * kBlockSize;
constexpr int kFrameSide = 720;

/// OpenSSL's MD5, which is faster than Qt's and can be read along the way.
class Md5 {
public:
    Md5() { m_isSound = EVP_DigestInit_ex(m_state.get(), EVP_md5(), nullptr); }

    void add(const char *data, qint64 size)
    {
        // One failure sticks: later data is ignored and hex() returns an empty string.
        m_isSound = m_isSound && EVP_DigestUpdate(m_state.get(), data, size_t(size));
    }

    /// Of all that was added so far; empty when the library failed.
    QString hex() const
    {
        // Finalising ends a digest, so it is done on a copy and the running state can take more
        // data.
        const State copy(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        QByteArray digest(16, Qt::Uninitialized);
        if (!m_isSound || !EVP_MD_CTX_copy_ex(copy.get(), m_state.get())
            || !EVP_DigestFinal_ex(copy.get(), reinterpret_cast<unsigned char *>(digest.data()), nullptr))
            return {};
        return QString::fromLatin1(digest.toHex());
    }

private:
    using State = std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)>;

    State m_state{EVP_MD_CTX_new(), EVP_MD_CTX_free};
    bool m_isSound;
};

bool copyBlocks(QFile &source, QFile &copy, videoInfo &video, QPromise<videoInfo> &promise)
{
    video.len = source.size();
    promise.setProgressRange(0, 100);
    QByteArray block(kBlockSize, Qt::Uninitialized);
    Md5 md5;
    for (qint64 done = 0; done < video.len;) {
        // The last block may be shorter: 2.5 MiB is read as 1, 1 and 0.5 MiB.
        const qint64 size = std::min(kBlockSize, video.len - done);
        if (promise.isCanceled() || source.read(block.data(), size) != size
            || copy.write(block.constData(), size) != size)
            return false;
        md5.add(block.constData(), size);
        done += size;
        // A 25 MiB file is caught here at 10 MiB; one of 4 MiB at its end, where both hashes come
        // out the same.
        if (done == std::min(kHeadSize, video.len))
            video.md510M = md5.hex();
        promise.setProgressValue(int(100 * done / video.len));
    }
    video.allHash = md5.hex();
    return !video.allHash.isEmpty();
}

QString minutesAndSeconds(double duration)
{
    // Rounds up, so 65.2 seconds become 66 and read "01:06". Negative, huge or NaN durations give
    // "00:00".
    const qint64 seconds = duration > 0 && duration < 1e9 ? qint64(std::ceil(duration)) : 0;
    return QString::asprintf("%.2lld:%.2lld", seconds / 60, seconds % 60);
}

} // namespace

videoInfo describeVideo(const QString &path, const VideoSummary &summary)
{
    // Encoded, so that no character of the name means anything in a header.
    QStringList parts = QUrl::fromLocalFile(path).fileName(QUrl::FullyEncoded).split(u'.');
    // "my.clip.mp4" gives the type "mp4" and the name "myclip".
    const QString extension = parts.takeLast();
    QImage frame = summary.firstFrame;
    // A 1920x1080 frame becomes 720x405; smaller ones are not enlarged.
    if (std::max(frame.width(), frame.height()) > kFrameSide)
        frame = frame.scaled(kFrameSide, kFrameSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return {.image = frame,
            .name = parts.join(QString()),
            .type = extension,
            .longText = minutesAndSeconds(summary.duration)};
}

QFuture<videoInfo> copyAndHash(const QString &source, const videoInfo &video)
{
    return QtConcurrent::run([source, video](QPromise<videoInfo> &promise) {
        QFile original(source);
        QFile copy(video.pathStr);
        // NewOnly refuses a path that already exists, so no file is overwritten, and the early
        // return leaves the future without a result.
        if (!original.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
            || !copy.open(QIODevice::NewOnly | QIODevice::Unbuffered))
            return;
        if (videoInfo hashed = video; copyBlocks(original, copy, hashed, promise))
            promise.addResult(hashed);
        else
            copy.remove();
    });
}

} // namespace fenniq
