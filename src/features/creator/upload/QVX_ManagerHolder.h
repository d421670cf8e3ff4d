#pragma once

#include "features/creator/upload/QVX_KUploadManager.h"
#include "ui/Context.h"

namespace fenniq {

/// Keeps the one upload going whichever pages are open, and tells the user how it ended.
/// There is one for each run: `context.shared<QVX_ManagerHolder>()`.
class QVX_ManagerHolder : public QObject {
    Q_OBJECT

public:
    explicit QVX_ManagerHolder(Context &context);

    /// The upload that is running or has stopped; null when there is none.
    const QVX_KUploadManager *taskManger() const { return m_manager.get(); }
    /// Whether the file with this MD5 is the upload that is held, or the one that an earlier run left.
    bool hasUploadOf(const QString &uniqueFileName);

    /// Replaces the upload that is held or stored.
    void start(const UploadNeedModel &video);
    /// Goes on with the upload that an earlier run left, if this run has not had one yet.
    void resumeTask();
    /// Withdraws the video from the service and, if that succeeds, ends its upload. `hud` is held until then.
    void cancelUpload(PJProgressHUD::Hold hud);

signals:
    void changed();
    /// A video has reached the service whole, and counts against the day's uploads.
    void uploaded();

private:
    void holdNewManager();
    void end(ToastKind kind, const QString &text);

    Context &m_context;
    UploadStore m_store;
    std::unique_ptr<QVX_KUploadManager> m_manager;
    bool m_mayResume = true;
};

} // namespace fenniq
