#pragma once

#include "ui/album/AlbumFolder.h"
#include "ui/lists/ListModel.h"
#include "ui/navigation/QVX_BaseViewController.h"

#include <QFutureWatcher>
#include <QImage>

namespace fenniq {

/// One picture or video that the user chose.
struct TKPhotoItem {
    QString path;
    QImage image; ///< Upright and never null for a picture; null for a video.
};

struct AlbumOptions {
    Media media = Media::Pictures;
    /// With 1, a tap chooses at once.
    int maxCount = 1;
    /// Where to start instead of the album, for choosing among the user's files.
    QString folder = {};
    /// Reads a video's first frame for its tile. It calls `done` later, with a null picture if there is
    /// none, unless `owner` is gone by then. Without it, the tiles show an icon.
    std::function<void(const QString &path, QObject *owner, std::function<void(const QImage &)> done)>
        readFrame = {};
};

/// Lets the user choose from the album and its subfolders.
class AlbumPicker : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through presentAlbumPicker()")
    Q_PROPERTY(fenniq::ListModelBase *entries READ entries CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(int chosenCount READ chosenCount NOTIFY changed)
    Q_PROPERTY(int maxCount READ maxCount CONSTANT)

public:
    /// Gets at least one item, after the picker has closed. It doesn't run when the user backs out.
    using Chosen = std::function<void(const QList<TKPhotoItem> &)>;

    AlbumPicker(Context &context, AlbumOptions options, Chosen chosen);

    ListModelBase *entries() { return &m_entries; }
    QString title() const;
    QString emptyText() const;
    int chosenCount() const { return int(m_chosenPaths.size()); }
    int maxCount() const { return m_options.maxCount; }

    /// Enters a folder, or chooses or lets go of a file.
    Q_INVOKABLE void activate(int row);
    Q_INVOKABLE void finish();
    /// Goes up a folder before it closes.
    void navigationBarDidTapBack() override;

signals:
    void changed();

private:
    void showFolder();
    void readNextFrame();
    void deliver(const QList<TKPhotoItem> &items);

    const AlbumOptions m_options;
    const Chosen m_chosen;
    /// From where the picker started down to the folder it shows.
    QStringList m_folders;
    QStringList m_chosenPaths;
    ListModel<AlbumEntry> m_entries;
    bool m_listed = false;
    QHash<QString, QImage> m_frames; ///< By path.
    bool m_readsFrame = false;
    QFutureWatcher<QList<AlbumEntry>> m_listing;
    QFutureWatcher<QList<TKPhotoItem>> m_reading;
    PJProgressHUD::Hold m_readingHud;
};

/// Slides the picker up over `page`. `chosen` never runs once that page is gone.
///
///     presentAlbumPicker(*this, {}, [this](const auto &items) { upload(items.first().image); });
void presentAlbumPicker(QVX_BaseViewController &page, AlbumOptions options, AlbumPicker::Chosen chosen);

} // namespace fenniq
