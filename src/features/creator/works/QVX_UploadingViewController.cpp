/*
 * Shows the held upload as a list of one row, or of none. Whenever the holder reports a change,
 * the row is built anew from the manager, so the page keeps no state of the upload itself. A
 * cancel goes to the holder, and the row vanishes through the same report.
 */
#include "features/creator/works/QVX_UploadingViewController.h"

namespace fenniq {
namespace {

using Phase = QVX_KUploadManager::Phase;

QString phaseText(const QVX_KUploadManager &upload)
{
    switch (upload.phase()) {
    case Phase::Splitting:
        return QString("正在准备 %1%").arg(upload.splitPercent());
    case Phase::Sending:
        return "正在上传";
    case Phase::Merging:
        return "即将完成";
    case Phase::Stopped:
        return "已中断，重启应用后可继续";
    case Phase::Lost:
        return "文件已丢失，请取消后重新上传";
    }
    return {};
}

} // namespace

QVX_UploadingViewController::QVX_UploadingViewController(Context &context)
    : QVX_BaseViewController(context, "Creator/UploadingList")
    , m_holder(context.shared<QVX_ManagerHolder>())
    , m_uploads({{"cover", &Row::cover},
                 {"title", &Row::title},
                 {"progress", &Row::progress},
                 {"progressText", &Row::progressText},
                 {"phaseText", &Row::phaseText},
                 {"stopped", &Row::stopped}})
{
    m_holder.resumeTask();
    connect(&m_holder, &QVX_ManagerHolder::changed, this, &QVX_UploadingViewController::reload);
    // Fills the row by hand, since whatever the resuming reported came before the connection.
    reload();
}

void QVX_UploadingViewController::reload()
{
    const QVX_KUploadManager *upload = m_holder.taskManger();
    if (!upload)
        return m_uploads.clear();
    // In MiB: 7340032 of 20971520 bytes give "7.0M/20.0M" and a progress of 0.35. A total of 0 is
    // never divided by.
    const double done = double(upload->doneBytes()) / (1 << 20);
    const double total = double(upload->totalBytes()) / (1 << 20);
    m_uploads.setItems({{.cover = upload->video().image,
                         .title = upload->video().title.value_or(QString()),
                         // The bar starts at a tenth, and never falls back from there.
                         .progress = std::max(0.1, total > 0 ? done / total : 0),
                         .progressText = QString::asprintf("%.1fM/%.1fM", done, total),
                         .phaseText = phaseText(*upload),
                         .stopped = upload->phase() == Phase::Stopped || upload->phase() == Phase::Lost}});
}

void QVX_UploadingViewController::cancelUpload()
{
    // The weak pointer lives as long as some copy of the hold, here or in the holder's completion.
    // A second tap does nothing until then. If there is no upload, the hold ends on return and the
    // next tap counts again.
    if (!m_cancelling.expired())
        return;
    const PJProgressHUD::Hold hud = context().hud.hold(this, PJProgressHUD::Spinner);
    m_cancelling = hud;
    m_holder.cancelUpload(hud);
}

} // namespace fenniq
