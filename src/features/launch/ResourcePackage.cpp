/*
 * Downloads an archive into memory, unpacks it on a pool thread and reports the outcome by signal.
 * Control runs from `downloadLaunchPackage` to `install`, whose result the watcher brings back to
 * this object's thread. Whether a folder is complete is judged by one marker picture, which is
 * looked for in the unpacked copy before that replaces the folder, and again by `isComplete`.
 */
#include "features/launch/ResourcePackage.h"

#include "core/Address.h"
#include "core/Files.h"
#include "core/Version.h"
#include "features/launch/Unzip.h"
#include "platform/Folders.h"
#include "service/Limits.h"
#include "service/network/ReplyBounds.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QtConcurrentRun>

namespace fenniq {
namespace {

const QString kDownloadFailed = QStringLiteral("资源下载失败，请重新打开APP.");
const QString kUnzipFailed = QStringLiteral("资源解压失败，请重新打开APP.");

bool holdsAPackage(const QString &folder)
{
    return QFileInfo(folder + "/shouyex.png").isFile();
}

bool install(const QByteArray &archive, const QString &folder)
{
    QDir staging(folder + ".partial");
    // The archive must contain a top folder with the target's own name: for a target "x/pics" the
    // files are expected in "x/pics.partial/pics".
    const QString unpacked = staging.filePath(QFileInfo(folder).fileName());
    // The chain stops at the first step that fails, so its order matters. Leftovers of an
    // interrupted run go first, and the old folder is removed only after the new one has shown its
    // marker. The removal must precede the rename, since `QDir::rename` does not replace an
    // existing target.
    const bool isInstalled = staging.removeRecursively() && unzip(archive, staging.path())
                             && holdsAPackage(unpacked) && QDir(folder).removeRecursively()
                             && QDir().rename(unpacked, folder);
    staging.removeRecursively();
    return isInstalled;
}

} // namespace

ResourcePackage::ResourcePackage(const Folders &folders)
    : m_folder(folders.launchResources())
{
    connect(&m_unpacking, &QFutureWatcherBase::finished, this, [this] {
        if (m_unpacking.result())
            emit installed();
        else
            emit failed(kUnzipFailed);
    });
}

ResourcePackage::~ResourcePackage()
{
    // A function started with `QtConcurrent::run` cannot be cancelled. Without this wait,
    // `install` could go on changing folders after its owner is gone.
    m_unpacking.waitForFinished();
}

void ResourcePackage::discardIfOutdated()
{
    const QString versionFile = m_folder + "/ver.txt";
    // The bytes must match exactly, so even a trailing line break in the file makes the folder
    // outdated. A folder without the file is kept.
    if (QFileInfo::exists(versionFile) && readFile(versionFile) != kAppVersion.toUtf8())
        QDir(m_folder).removeRecursively();
}

bool ResourcePackage::isComplete() const
{
    return holdsAPackage(m_folder);
}

void ResourcePackage::downloadLaunchPackage(const QString &address)
{
    const auto url = Address::web(address);
    if (!url) {
        emit failed(kDownloadFailed);
        return;
    }
    QNetworkRequest request(*url);
    ReplyBody::prepare(request);
    QNetworkReply *reply = m_network.get(request);
    ReplyBody *body = ReplyBody::bound(*reply, {.bytes = limits::kPackageBytes,
                                                .timeout = limits::kPackageTimeout,
                                                .deadline = limits::kPackageDeadline,
                                                .stallTime = m_stallTime,
                                                .stallBytes = limits::kStallBytes});

    // Not downloadProgress: Qt thins that signal out, and drops the last one before a stall.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, body] {
        // A missing length header converts to 0, which the test below filters out before the
        // division. With 5 MB of 20 MB received, the share is 0.25.
        const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (total > 0 && reply->isRunning())
            emit progressed(qreal(body->received()) / qreal(total));
    });
    connect(body, &ReplyBody::ended, this, [this, reply](int, bool isCut, const QByteArray &archive) {
        // Deletion is deferred to the event loop, as the reply's error is still read below.
        reply->deleteLater();
        if (!isCut && reply->error() == QNetworkReply::NoError)
            m_unpacking.setFuture(QtConcurrent::run(install, archive, m_folder));
        else
            emit failed(kDownloadFailed);
    });
}

} // namespace fenniq
