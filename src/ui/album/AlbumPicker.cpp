/*
 * Walks through folders and hands the chosen files to the caller. Each folder is listed on a
 * worker, and when the list arrives, video frames are read for its tiles one after another. Taps
 * gather paths, which stay chosen when the folder changes; finishing reads them on a worker, and
 * the picker closes only if that succeeds.
 */
#include "ui/album/AlbumPicker.h"

#include <QLocale>
#include <QtConcurrentRun>

namespace fenniq {
namespace {

constexpr int kFrameSide = 256;
/// Bounds the work and the memory that a huge folder costs.
constexpr int kMaxFrames = 90;

/// Empty when one of the pictures can't be read.
QList<TKPhotoItem> readItems(const QStringList &paths, Media media)
{
    QList<TKPhotoItem> items;
    for (const QString &path : paths) {
        // A video gets a null image on purpose, so the null check below is for pictures alone.
        items.append({path, media == Media::Pictures ? decodePictureFile(path).image() : QImage()});
        if (media == Media::Pictures && items.last().image.isNull())
            return {};
    }
    return items;
}

} // namespace

void presentAlbumPicker(QVX_BaseViewController &page, AlbumOptions options, AlbumPicker::Chosen chosen)
{
    page.navigator().present<AlbumPicker>(
        std::move(options),
        [opener = QPointer(&page), chosen = std::move(chosen)](const QList<TKPhotoItem> &items) {
            if (opener)
                chosen(items);
        });
}

AlbumPicker::AlbumPicker(Context &context, AlbumOptions options, Chosen chosen)
    : QVX_BaseViewController(context, "Ui/AlbumPage")
    , m_options(std::move(options))
    , m_chosen(std::move(chosen))
    , m_folders{m_options.folder.isEmpty() ? services().platform.folders.pictures : m_options.folder}
    , m_entries({
          {"name", &AlbumEntry::name},
          {"isFolder", &AlbumEntry::isFolder},
          {"picture",
           [this](const AlbumEntry &entry) {
               return entry.isFolder || m_options.media == Media::Videos ? QString() : entry.path;
           }},
          {"frame", [this](const AlbumEntry &entry) { return m_frames.value(entry.path); }},
          {"hasFrame", [this](const AlbumEntry &entry) { return !m_frames.value(entry.path).isNull(); }},
          {"sizeText",
           [](const AlbumEntry &entry) {
               return QLocale::c().formattedDataSize(entry.bytes, 1, QLocale::DataSizeTraditionalFormat);
           }},
          {"chosen", [this](const AlbumEntry &entry) { return m_chosenPaths.contains(entry.path); }},
      })
{
    connect(&m_listing, &QFutureWatcherBase::finished, this, [this] {
        m_entries.setItems(m_listing.result());
        m_listed = true;
        readNextFrame();
        emit changed();
    });
    connect(&m_reading, &QFutureWatcherBase::finished, this, [this] { deliver(m_reading.result()); });
    showFolder();
}

QString AlbumPicker::title() const
{
    if (m_folders.size() > 1)
        return QDir(m_folders.last()).dirName();
    return m_options.folder.isEmpty() ? "相册" : "文件";
}

QString AlbumPicker::emptyText() const
{
    if (!m_listed)
        return {};
    return (m_options.media == Media::Pictures ? "这里还没有图片\n" : "这里还没有视频\n") + m_folders.last();
}

void AlbumPicker::showFolder()
{
    // Cleared before the signal, so that emptyText() stays blank until the listing is in and
    // doesn't call an unread folder empty.
    m_listed = false;
    emit changed();
    m_entries.clear();
    m_frames.clear();
    // The watcher follows only the newest future, so a slow listing of a folder that the user has
    // left can't fill the list of this one.
    m_listing.setFuture(QtConcurrent::run(listAlbumFolder, m_folders.last(), m_options.media));
}

void AlbumPicker::readNextFrame()
{
    const AlbumEntry *next = m_entries.at(m_entries.indexOf(
        [this](const AlbumEntry &entry) { return !entry.isFolder && !m_frames.contains(entry.path); }));
    // The exchange must come last: it marks a read as running only when the other checks let one
    // start. Were it first, an early return would leave the flag set and no further frame would be
    // read.
    if (!next || !m_options.readFrame || m_frames.size() >= kMaxFrames || std::exchange(m_readsFrame, true))
        return;
    m_options.readFrame(next->path, this, [this, path = next->path](const QImage &frame) {
        // A null frame is stored too, because contains() then skips that video instead of trying
        // it forever. For the others the shorter side becomes 256: 1920 × 1080 gives 455 × 256.
        m_frames[path] = frame.isNull() ? frame
                                        : frame.scaled(kFrameSide, kFrameSide, Qt::KeepAspectRatioByExpanding,
                                                       Qt::SmoothTransformation);
        m_entries.update([&](const AlbumEntry &entry) { return entry.path == path; }, [](AlbumEntry &) {});
        m_readsFrame = false;
        // If the folder changed during this read, this goes on with the new list, whose own call
        // was turned away by the flag.
        readNextFrame();
    });
}

void AlbumPicker::activate(int row)
{
    const AlbumEntry *entry = m_entries.at(row);
    if (!entry || m_readingHud)
        return;
    if (entry->isFolder) {
        m_folders.append(entry->path);
        return showFolder();
    }
    if (maxCount() == 1) {
        m_chosenPaths = {entry->path};
        return finish();
    }
    // True means that the path was chosen and is now let go, so the limit holds for additions
    // only: with 9 of 9 chosen, a tenth is refused but any of the nine can still be dropped.
    if (!m_chosenPaths.removeOne(entry->path)) {
        if (chosenCount() >= maxCount())
            return showToast(ToastKind::Info, QString("最多选择%1个").arg(maxCount()));
        m_chosenPaths.append(entry->path);
    }
    m_entries.reread();
    emit changed();
}

void AlbumPicker::finish()
{
    if (m_chosenPaths.isEmpty() || m_readingHud)
        return;
    m_readingHud = context().hud.hold(this, PJProgressHUD::Loading);
    m_reading.setFuture(QtConcurrent::run(readItems, m_chosenPaths, m_options.media));
}

void AlbumPicker::deliver(const QList<TKPhotoItem> &items)
{
    // Let go before the checks, since activate() and finish() do nothing while it is held; after a
    // failure the user can then choose again.
    m_readingHud.reset();
    if (!isShown())
        return;
    // finish() doesn't start without a path, so an empty list here means a picture that couldn't
    // be read.
    if (items.isEmpty())
        return showToast(ToastKind::Error, "无法读取所选图片");
    close();
    m_chosen(items);
}

void AlbumPicker::navigationBarDidTapBack()
{
    // The starting folder is never removed, so m_folders.last() is valid everywhere.
    if (m_folders.size() == 1)
        return close();
    m_folders.removeLast();
    showFolder();
}

} // namespace fenniq
