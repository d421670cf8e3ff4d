/*
 * Holds at most one upload manager, next to the store that outlives it. A manager comes from a new
 * video or from the stored record, and it goes when the upload is merged, can't be split or is
 * withdrawn. Both ways out run through `end`, which also clears the files and tells the pages.
 */
#include "features/creator/upload/QVX_ManagerHolder.h"

#include "core/Text.h"
#include "service/api/UploadPageApi.h"

#include <QPointer>

namespace fenniq {

QVX_ManagerHolder::QVX_ManagerHolder(Context &context)
    : m_context(context)
    , m_store(context.services.platform.folders)
{
}

bool QVX_ManagerHolder::hasUploadOf(const QString &uniqueFileName)
{
    if (m_manager)
        return m_manager->video().uniqueFileName == uniqueFileName;
    // Once this run has started or resumed an upload, the disk is not asked again, so without a
    // manager the answer is false.
    const auto record = m_mayResume ? m_store.load() : std::nullopt;
    return record && record->video.uniqueFileName == uniqueFileName;
}

void QVX_ManagerHolder::start(const UploadNeedModel &video)
{
    m_mayResume = false;
    holdNewManager();
    // Queued before the new upload asks for chunks, so the store's single worker removes the old
    // files first and not the new ones.
    m_store.clear();
    m_manager->startSplitting(video);
    emit changed();
}

void QVX_ManagerHolder::resumeTask()
{
    // The first call uses the permission up, even if nothing is stored. Later calls leave the
    // upload alone.
    if (!std::exchange(m_mayResume, false))
        return;
    if (auto record = m_store.load()) {
        holdNewManager();
        m_manager->resume(std::move(*record));
    }
}

void QVX_ManagerHolder::cancelUpload(PJProgressHUD::Hold hud)
{
    if (!m_manager)
        return;
    // The number after the last bar: "abc|57" gives 57. A missing or unreadable one gives 0.
    const qint64 id = toInteger(m_manager->video().user.value_or(QString()).section(u'|', -1)).value_or(0);
    const auto completion = [this, hud = std::move(hud),
                             upload = QPointer(m_manager.get())](const Answer &answer) {
        if (!answer.accepted())
            return;
        // The upload may have finished or been replaced meanwhile. Its video is withdrawn all the same.
        if (upload)
            end(ToastKind::Success, "已取消");
        else
            m_context.toasts.showToast(ToastKind::Success, "已取消");
    };
    m_context.services.sender.send(UploadPageApi::deleVideo(id, "yes"), this, completion);
}

void QVX_ManagerHolder::holdNewManager()
{
    m_manager = std::make_unique<QVX_KUploadManager>(m_context.services, m_store);
    QVX_KUploadManager *manager = m_manager.get();
    connect(manager, &QVX_KUploadManager::changed, this, &QVX_ManagerHolder::changed);
    // Queued, as ending deletes the manager that is speaking.
    connect(
        manager, &QVX_KUploadManager::merged, manager,
        [this] {
            end(ToastKind::Success, "上传成功，等待转码");
            emit uploaded();
        },
        Qt::QueuedConnection);
    // The manager is also the context object, so a queued call dies with it and can't end the
    // upload that replaced it.
    connect(
        manager, &QVX_KUploadManager::splitFailed, manager,
        [this] { end(ToastKind::Error, "视频处理失败，请检查存储空间"); }, Qt::QueuedConnection);
}

void QVX_ManagerHolder::end(ToastKind kind, const QString &text)
{
    // Dropped before `changed` goes out, so that listeners already find `taskManger()` null.
    m_manager.reset();
    m_store.clear();
    m_context.toasts.showToast(kind, text);
    emit changed();
}

} // namespace fenniq
