/*
 * Loads pictures from the network, from files or from images in memory, and caches the shaped
 * result. A request looks in the memory cache, then a worker tries the disk or the file, and for
 * remote pictures a download follows that callers of the same address share. Workers decode and
 * hand results to deliver, which returns to the loader's thread; the memory cache and the table of
 * transfers are used there without locks, so the public methods belong on that thread too. The
 * returned ticket owns the request: dropping it cancels the completion and, for the last one
 * waiting, the download.
 */
#include "service/pictures/PictureLoader.h"

#include "core/Address.h"
#include "core/Cipher.h"
#include "core/LoadingQuiet.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace fenniq {
namespace {

constexpr qsizetype kMemoryBytes = 96 << 20;
constexpr qint64 kDiskBytes = 256 << 20;
/// A picture of this many pixels or more is decoded, scaled and copied through some megabytes.
constexpr qint64 kLargePixels = 250'000;

/// Names a file's present content: the resource package is replaced while the app runs.
QString fileKey(const QString &path)
{
    // Resources built into the program cannot change while it runs, so their path is enough.
    if (path.startsWith(':'))
        return path;
    return path + ' ' + QString::number(QFileInfo(path).lastModified().toMSecsSinceEpoch());
}

QString memoryKey(const PictureSource &source, const PictureShape &shape)
{
    if (const auto *remote = std::get_if<RemotePicture>(&source))
        return shape.key() + " remote " + remote->address;
    if (const auto *file = std::get_if<PictureFile>(&source))
        return shape.key() + " file " + fileKey(file->path);
    // Qt gives an image a new cache key when its pixels are modified, so an altered image is not
    // mistaken for the earlier one.
    return shape.key() + " image " + QString::number(std::get<QImage>(source).cacheKey());
}

/// The size of the picture in the file, 0 × 0 when there is none.
QSize storedSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {0, 0};
    // Told the format, the reader loads at most that format's plugin. Guessing, it would load every picture
    // plugin and the libraries that they need, only to ask each whether it reads a PNG file.
    QImageReader reader(&file, sniffFormat(file.peek(kFormatSignatureBytes)));
    reader.setAutoDetectImageFormat(false);
    return reader.size().expandedTo({0, 0});
}

} // namespace

/// One caller; the ticket owns it. Workers only ever ask whether it has expired.
struct PictureLoader::Waiter {
    PictureShape shape;
    QString key;
    std::function<void(const DecodedPicture &, const QByteArray &)> completion;
    // Set while a download is awaited; this is what keeps the download alive.
    std::shared_ptr<Transfer> transfer = {};
};

/// A download, owned by those who wait for it: it stops when the last of them loses interest.
struct PictureLoader::Transfer {
    std::unique_ptr<PictureDownload> download;
    // Weak, because a waiter owns its transfer and the two would otherwise keep each other alive.
    // The shape is copied alongside so that a worker need not lock the waiter: it could become the
    // last owner and destroy the completion and the download on the wrong thread.
    QList<std::pair<WeakWaiter, PictureShape>> waiters;
};

PictureLoader::PictureLoader(Options options)
    : m_options(std::move(options))
    , m_disk(m_options.cacheFolder)
    , m_memory(kMemoryBytes)
{
    // Half the cores, but 2 to 4 threads: 2 cores give 2, 6 give 3 and 16 give 4.
    m_workers.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 2, 4));
    m_workers.start([this] { m_disk.trim(kDiskBytes); });
}

PictureLoader::~PictureLoader()
{
    // Drops the jobs not yet begun, then waits for the running ones, which use this object's
    // members.
    m_workers.clear();
    m_workers.waitForDone();
}

PictureTicket PictureLoader::load(const PictureSource &source, const PictureShape &shape,
                                  Completion completion)
{
    const auto waiter = std::make_shared<Waiter>(
        shape, memoryKey(source, shape),
        [done = std::move(completion)](const DecodedPicture &picture, const QByteArray &) { done(picture); });
    if (const DecodedPicture *picture = m_memory.object(waiter->key)) {
        // A picture from memory is queued like the others, so the completion does not run before
        // the caller holds its ticket.
        deliver(waiter, *picture);
    } else if (const auto *remote = std::get_if<RemotePicture>(&source)) {
        loadRemote(waiter, *remote);
    } else {
        decode(shape, [this, weak = WeakWaiter(waiter), source, shape] {
            if (weak.expired())
                return;
            const auto *file = std::get_if<PictureFile>(&source);
            deliver(weak, file ? decodePictureFile(file->path, shape)
                               : shapePicture(std::get<QImage>(source), shape));
        });
    }
    return waiter;
}

DecodedPicture PictureLoader::cached(const PictureSource &source, const PictureShape &shape) const
{
    const DecodedPicture *picture = m_memory.object(memoryKey(source, shape));
    // A copy, since the cache owns its entry and may evict it at the next insertion. The frames
    // are shared, so copying is cheap.
    return picture ? *picture : DecodedPicture();
}

PictureTicket PictureLoader::loadData(const QString &address,
                                      std::function<void(const QByteArray &)> completion)
{
    // Decoding to 1 x 1 proves that the bytes are a picture at little cost in memory. The memory
    // cache is not asked, as it holds pixels and not the file's bytes.
    const PictureShape probe{.size = {1, 1}};
    const auto waiter = std::make_shared<Waiter>(
        probe, memoryKey(RemotePicture{address}, probe),
        [done = std::move(completion)](const DecodedPicture &picture, const QByteArray &data) {
            done(picture.isNull() ? QByteArray() : data);
        });
    loadRemote(waiter, {address});
    return waiter;
}

void PictureLoader::loadRemote(const std::shared_ptr<Waiter> &waiter, const RemotePicture &remote)
{
    // Checked before anything else, because download dereferences the parsed address without a
    // test.
    if (!Address::web(remote.address))
        return deliver(waiter, {});
    decode(waiter->shape, [this, weak = WeakWaiter(waiter), remote, shape = waiter->shape] {
        if (weak.expired())
            return;
        // A missing, damaged or undecryptable file in the disk cache ends as a null picture, and
        // so leads to a new download.
        const QByteArray data = plainData(remote.address, m_disk.read(remote.address));
        if (const DecodedPicture picture = decodePicture(data, shape); !picture.isNull())
            return deliver(weak, picture, data);
        // Back to the loader's thread, where the network manager and the transfers are used. The
        // waiter may have gone in the meantime, hence the second check.
        QMetaObject::invokeMethod(this, [this, weak, remote] {
            if (const auto stillWaiting = weak.lock())
                download(stillWaiting, remote);
        });
    });
}

void PictureLoader::download(const std::shared_ptr<Waiter> &waiter, const RemotePicture &remote)
{
    // The table holds weak pointers, so transfers that lost their last waiter leave dead entries
    // behind.
    m_transfers.removeIf([](const auto &entry) { return entry.value().expired(); });
    // The same address with and without the header makes two transfers, as the server may answer
    // them differently.
    const QString key = (remote.withHeader ? '+' : '-') + remote.address;
    waiter->transfer = m_transfers.value(key).lock();
    if (!waiter->transfer) {
        waiter->transfer = std::make_shared<Transfer>();
        waiter->transfer->download = std::make_unique<PictureDownload>(
            m_network, *Address::web(remote.address),
            remote.withHeader ? m_options.header : PictureDownload::Header(),
            [this, key, address = remote.address](const QByteArray &data) {
                // The transfer is still alive here, because it owns the download that is calling.
                // Taking it out of the table makes later callers start afresh instead of joining a
                // list of waiters that has already been copied.
                decodeDownload(*m_transfers.take(key).lock(), address, data);
            });
        // The entry must be in place before the download completes, or the completion would find
        // nothing to take.
        m_transfers.insert(key, waiter->transfer);
    }
    waiter->transfer->waiters.append({waiter, waiter->shape});
}

void PictureLoader::decodeDownload(const Transfer &transfer, const QString &address, const QByteArray &data)
{
    m_workers.start([this, waiters = transfer.waiters, address, data] {
        const QByteArray plain = plainData(address, data);
        // One decoding per distinct shape: three waiters with two shapes cost two.
        QHash<QString, DecodedPicture> byShape;
        for (const auto &[waiter, shape] : waiters) {
            if (waiter.expired())
                continue;
            if (!byShape.contains(shape.key())) {
                const DecodedPicture picture = decodePicture(plain, shape);
                // True for the first shape alone, so the file is written once, and not at all when
                // it is no picture. It is stored as downloaded, since plainData decrypts it again
                // on reading.
                if (byShape.isEmpty() && !picture.isNull())
                    m_disk.write(address, data);
                byShape.insert(shape.key(), picture);
            }
            deliver(waiter, byShape.value(shape.key()), plain);
        }
    });
}

void PictureLoader::decode(const PictureShape &shape, const std::function<void()> &work)
{
    const auto start = [this, work] { m_workers.start(work); };
    // A box of 500 x 500 just reaches the limit. A box with a side of 0 has the product 0 and
    // starts at once, whatever the picture's real size.
    if (qint64(shape.size.width()) * shape.size.height() >= kLargePixels)
        LoadingQuiet::instance().afterwards(this, start);
    else
        start();
}

void PictureLoader::deliver(const WeakWaiter &waiter, const DecodedPicture &picture, const QByteArray &data)
{
    // Locks the waiter on the loader's thread, so a ticket dropped before this runs still prevents
    // the completion.
    const auto complete = [this, waiter, picture, data] {
        if (const auto stillWaiting = waiter.lock()) {
            if (stillWaiting->shape.keep)
                remember(stillWaiting->key, picture);
            // Lets go of the download now, as the caller may keep its ticket for long.
            stillWaiting->transfer.reset();
            // Moved out so that what the completion captured is freed after the call.
            // `stillWaiting` keeps the waiter alive if the completion drops the ticket.
            std::exchange(stillWaiting->completion, {})(picture, data);
        }
    };
    QMetaObject::invokeMethod(this, complete, Qt::QueuedConnection);
}

QByteArray PictureLoader::plainData(const QString &address, const QByteArray &data) const
{
    if (data.isEmpty() || !address.endsWith(".ceb"))
        return data;
    // Data that cannot be decrypted becomes empty, which decodePicture turns into a null picture.
    return AES128DecryptWidthKey(data, m_options.imageKey).value_or(QByteArray());
}

QImage PictureLoader::loadLocalImage(const QString &name)
{
    return localPicture(name, {}).image();
}

DecodedPicture PictureLoader::localPicture(const QString &name, const PictureShape &shape)
{
    const PictureFile file{localPath(name)};
    if (file.path.isEmpty())
        return {};
    // Decodes on the calling thread and blocks it, unlike load, but shares its cache entries. A
    // failure is not remembered, so a file that appears later is found.
    DecodedPicture picture = cached(file, shape);
    if (picture.isNull()) {
        picture = decodePictureFile(file.path, shape);
        remember(memoryKey(file, shape), picture);
    }
    return picture;
}

QSizeF PictureLoader::localSize(const QString &name)
{
    const QString path = localPath(name);
    if (path.isEmpty())
        return {0, 0};
    // A new entry starts as an invalid size, which counts as empty. So does 0 x 0 for a missing
    // file, which is therefore looked up again at the next call.
    QSize &size = m_localSizes[fileKey(path)];
    if (size.isEmpty())
        size = storedSize(path);
    return QSizeF(size) / kLocalScale;
}

QString PictureLoader::localPath(const QString &name) const
{
    // Keeps names inside the resource folder: absolute paths and any ".." between slashes are
    // refused, while a name like "a..b" passes.
    if (name.isEmpty() || name.startsWith('/') || name.split('/').contains(".."))
        return {};
    // A dot marks a file name in the resource folder; without one, "menu/back" means the built-in
    // ":/pictures/menu/back.png".
    return name.contains('.') ? m_options.resourceFolder + '/' + name : ":/pictures/" + name + ".png";
}

void PictureLoader::remember(const QString &key, const DecodedPicture &picture)
{
    // The cache owns the copy and counts its bytes as cost. One that costs more than the whole
    // cache is deleted at once, so `picture` rather than the cached object must be used
    // afterwards.
    if (!picture.isNull())
        m_memory.insert(key, new DecodedPicture(picture), picture.sizeInBytes());
}

void PictureLoader::clearMemory()
{
    // The disk cache and running downloads are left alone.
    m_memory.clear();
}

} // namespace fenniq
