#pragma once

#include "service/pictures/PictureDecoder.h"
#include "service/pictures/PictureDiskCache.h"
#include "service/pictures/PictureDownload.h"

#include <QCache>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <variant>

namespace fenniq {

/// A picture on a web host. An address that ends in ".ceb" is decrypted.
struct RemotePicture {
    QString address;
    /// False for an address that a stranger chose: it must not learn the picture header.
    bool withHeader = true;
};

/// A file that the user picked. Never made from text that came from outside.
struct PictureFile {
    QString path;
};

using PictureSource = std::variant<RemotePicture, PictureFile, QImage>;

/// Keeps a load going: dropping it cancels the load and its completion.
using PictureTicket = std::shared_ptr<void>;

/// The one way pictures get into the app: downloaded once, cached in memory and on disk, and decoded off
/// the GUI thread at the size at which they are shown.
class PictureLoader : public QObject {
public:
    struct Options {
        /// The launch-resource folder.
        QString resourceFolder;
        QString cacheFolder;
        QString imageKey;
        PictureDownload::Header header;
    };
    /// Gets a null picture on failure. Runs on the GUI thread, never inside the call that asked.
    using Completion = std::function<void(const DecodedPicture &)>;

    /// Interface pictures have this many pixels a point.
    static constexpr int kLocalScale = 3;

    explicit PictureLoader(Options options);
    ~PictureLoader() override;

    [[nodiscard]] PictureTicket load(const PictureSource &source, const PictureShape &shape,
                                     Completion completion);
    /// What `load` would deliver if it is in memory, else a null picture.
    DecodedPicture cached(const PictureSource &source, const PictureShape &shape) const;
    /// The (decrypted) file of a remote picture; empty when there is none or it is no picture.
    [[nodiscard]] PictureTicket loadData(const QString &address,
                                         std::function<void(const QByteArray &)> completion);

    /// An interface picture, null when it is missing. A name with an extension lies in the launch-resource
    /// folder, a bare name is bundled.
    QImage loadLocalImage(const QString &name);
    DecodedPicture localPicture(const QString &name, const PictureShape &shape);
    /// The file of an interface picture; empty when the name is not a plain one.
    QString localPath(const QString &name) const;
    /// The size of an interface picture in points; 0 × 0 when it is missing.
    QSizeF localSize(const QString &name);

    /// Forgets the decoded pictures. The disk cache goes with the caches folder.
    void clearMemory();

private:
    struct Waiter;
    struct Transfer;
    using WeakWaiter = std::weak_ptr<Waiter>;

    void loadRemote(const std::shared_ptr<Waiter> &waiter, const RemotePicture &remote);
    void download(const std::shared_ptr<Waiter> &waiter, const RemotePicture &remote);
    void decodeDownload(const Transfer &transfer, const QString &address, const QByteArray &data);
    /// Runs `work` on a worker, once the libraries that load at the start are in for a picture as large as
    /// the screen: the launch screen's and the first video's cover.
    void decode(const PictureShape &shape, const std::function<void()> &work);
    void deliver(const WeakWaiter &waiter, const DecodedPicture &picture, const QByteArray &data = {});
    QByteArray plainData(const QString &address, const QByteArray &data) const;
    void remember(const QString &key, const DecodedPicture &picture);

    const Options m_options;
    const PictureDiskCache m_disk;
    QCache<QString, DecodedPicture> m_memory;
    QHash<QString, QSize> m_localSizes;
    QHash<QString, std::weak_ptr<Transfer>> m_transfers;
    QNetworkAccessManager m_network;
    QThreadPool m_workers;
};

} // namespace fenniq
