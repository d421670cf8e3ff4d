/*
 * Brings picked videos into a private folder and sends a selected one on to the form. An import
 * runs from the picker through a probe to a background copy that also hashes; takeCopy then adds
 * the result to the list or drops it as a duplicate. m_isImporting spans that whole path and keeps
 * a second import out. The day's quota is fetched on load and after uploads, and goUpVC checks it
 * before opening the form. Copies that an upload has used up leave the list when the page appears
 * again.
 */
#include "features/creator/import/QVX_UpSelectController.h"

#include "features/creator/form/QVX_UpSelDetailController.h"
#include "features/creator/import/VideoImport.h"
#include "features/creator/upload/QVX_ManagerHolder.h"
#include "service/api/UploadPageApi.h"
#include "service/models/Mapper.h"
#include "ui/album/AlbumPicker.h"
#include "ui/alerts/QVX_KMAlert.h"

#include <QDir>
#include <QUuid>

namespace fenniq {
namespace {

QString importsFolder(const Context &context)
{
    return context.services.platform.folders.documents() + "/videoFiles";
}

// Gives 32 hex digits without braces or hyphens, and creates nothing on the disk.
QString newPathIn(const QString &folder)
{
    return folder + u'/' + QUuid::createUuid().toString(QUuid::Id128);
}

// A file that cannot be probed still gets its callback, with a null image.
void readFirstFrame(const QString &path, QObject *owner, const std::function<void(const QImage &)> &done)
{
    probeVideoFile(path, owner, [done](const std::optional<VideoSummary> &summary) {
        done(summary ? summary->firstFrame : QImage());
    });
}

} // namespace

// The page's folder has a random name under the shared one, so closing this page leaves the copies
// of another alone. It is created when the first import needs it.
QVX_UpSelectController::QVX_UpSelectController(Context &context)
    : QVX_BaseViewController(context, "Creator/UploadSelectionPage")
    , m_folder(newPathIn(importsFolder(context)))
    , m_assetsArr({{"frame", &videoInfo::image}, {"longText", &videoInfo::longText}})
{
    // Unless another such page lies beneath, whatever is there was left by a run that crashed.
    if (!navigator().find<QVX_UpSelectController>())
        QDir(importsFolder(context)).removeRecursively();

    connect(&services().userModel, &UserModel::userInfoChanged, this, &QVX_UpSelectController::changed);
    // This fires after a failed or cancelled copy too; takeCopy tells the cases apart by the
    // result count.
    connect(&m_copying, &QFutureWatcherBase::finished, this, &QVX_UpSelectController::takeCopy);
    connect(&m_copying, &QFutureWatcherBase::progressValueChanged, this, [this](int percent) {
        m_importPercent = percent;
        emit changed();
    });
}

QVX_UpSelectController::~QVX_UpSelectController()
{
    // The worker looks for the cancel before each block, so the wait is short. Without the wait it
    // could still be writing into the folder while that is being deleted.
    m_copying.cancel();
    m_copying.waitForFinished();
    QDir(m_folder).removeRecursively();
    // rmdir removes an empty folder only, so the shared one stays as long as another page keeps
    // its folder there.
    QDir().rmdir(importsFolder(context()));
}

void QVX_UpSelectController::viewDidLoad()
{
    requestWithHud(UploadPageApi::UpDemond(), std::bind_front(&QVX_UpSelectController::takeQuota, this));
    // The day's count moves with each upload that ends while the page is open, beneath the others or not.
    connect(&context().shared<QVX_ManagerHolder>(), &QVX_ManagerHolder::uploaded, this, [this] {
        request(UploadPageApi::UpDemond(), std::bind_front(&QVX_UpSelectController::takeQuota, this));
    });
}

void QVX_UpSelectController::takeQuota(const Answer &answer)
{
    // A failed request keeps the last known quota, so a passing network error does not blank the
    // text.
    if (answer.ok())
        m_quota = answer.as<QJsonObject>();
    emit changed();
}

void QVX_UpSelectController::viewWillAppear()
{
    // An upload uses its copy up.
    const qsizetype before = m_assetsArr.items().size();
    m_assetsArr.removeIf([](const videoInfo &video) { return !QFile::exists(video.pathStr); });
    // Removal shifts the rows: with row 0 gone, a selection of 1 would point at what used to be
    // row 2. So the selection is cleared.
    if (m_assetsArr.items().size() != before)
        select(-1);
}

qint64 QVX_UpSelectController::level() const
{
    return services().userModel.user().creator_level.value_or(0);
}

QString QVX_UpSelectController::nick() const
{
    return services().userModel.user().nick.value_or(QString());
}

QString QVX_UpSelectController::levelIcon() const
{
    return level() > 0 ? QString("creator_level%1.png").arg(level()) : QString();
}

QString QVX_UpSelectController::levelText() const
{
    return level() > 0 ? QString("LV%1").arg(level()) : "未认证";
}

QString QVX_UpSelectController::quotaText() const
{
    // This reads m_quota unchecked, so it may be called only once a quota is there, as the
    // condition below ensures.
    const auto value = [this](const char *key) {
        return fromJson<QString>(m_quota->value(key)).value_or("0");
    };
    return m_quota ? "今日上传视频" + value("today_video") + u'/' + value("day_max_video") : QString();
}

QString QVX_UpSelectController::sizeText() const
{
    const videoInfo *video = m_assetsArr.at(m_selItem);
    // The shift divides by 1 MiB and rounds down: 15.9 MiB shows as 15, and less than 1 MiB as 0.
    return video ? QString("文件大小%1M").arg(video->len >> 20) : QString();
}

void QVX_UpSelectController::editAction()
{
    if (m_isImporting)
        return showToast(ToastKind::Info, "正在导入视频，请稍候");
    // The source must be chosen to go on: the alert has no way to close it unanswered.
    QVX_KMAlert::showSystemAlert(context(), this,
                                 {.title = "选择视频来源",
                                  .leftTitle = "手机/iCloud文件",
                                  .rightTitle = "相册",
                                  .leftHandler = [this] { openPicker(QDir::homePath()); },
                                  .rightHandler = [this] { openAlbumPicker(); }});
}

void QVX_UpSelectController::openAlbumPicker()
{
    const QFileInfo album(services().platform.folders.pictures);
    // A pictures folder that does not exist is let through to the picker; the warning is for one
    // that exists but may not be read.
    if (album.exists() && !album.isReadable())
        return showToast(ToastKind::Warning, "前往设置打开权限");
    openPicker({});
}

void QVX_UpSelectController::openPicker(const QString &folder)
{
    // One video is taken per visit, the first of the list, so the picker must not report an empty
    // list.
    presentAlbumPicker(*this, {.media = Media::Videos, .folder = folder, .readFrame = readFirstFrame},
                       [this](const QList<TKPhotoItem> &items) { importVideo(items.first().path); });
}

void QVX_UpSelectController::importVideo(const QString &path)
{
    // Sets the flag and tests its old value in one step. From here each way out has to pass
    // through endImport, or no further import could start.
    if (std::exchange(m_isImporting, true))
        return;
    m_importPercent = 0;
    emit changed();
    probeVideoFile(path, this, [this, path](const std::optional<VideoSummary> &summary) {
        if (!summary) {
            endImport();
            return showToast(ToastKind::Error, "无法读取该视频，请选择其他文件");
        }
        videoInfo video = describeVideo(path, *summary);
        video.pathStr = newPathIn(m_folder);
        // If the folder cannot be made, the copy fails to open and the import ends in takeCopy
        // with its error message.
        QDir().mkpath(m_folder);
        m_copying.setFuture(copyAndHash(path, video));
    });
}

void QVX_UpSelectController::takeCopy()
{
    endImport();
    // result() may be called only when there is one, so this check has to come first.
    if (m_copying.future().resultCount() == 0)
        return showToast(ToastKind::Error, "视频导入失败，请检查存储空间");
    const videoInfo video = m_copying.result();
    // Videos are compared by the hash of their first 10 MiB, under whatever name they were picked.
    // The new copy is deleted, since nothing in the list would refer to it.
    if (m_assetsArr.indexOf([&](const videoInfo &other) { return other.md510M == video.md510M; }) >= 0) {
        QFile::remove(video.pathStr);
        return showToast(ToastKind::Success, "文件已导入，勿重复");
    }
    m_assetsArr.append(video);
    select(-1);
}

void QVX_UpSelectController::endImport()
{
    m_isImporting = false;
    emit changed();
}

void QVX_UpSelectController::select(int row)
{
    m_selItem = row;
    emit changed();
}

void QVX_UpSelectController::goUpVC()
{
    const videoInfo *video = m_assetsArr.at(m_selItem);
    if (!video)
        return showToast(ToastKind::Warning, "请选择上传的视频");
    const QJsonObject quota = m_quota.value_or(QJsonObject());
    // Only an explicit false blocks. With no quota loaded, or without this key, the user may go
    // on.
    if (!quota["is_can_upload"].toBool(true))
        return showToast(ToastKind::Warning, "今日达到上传限制");
    // Only whole numbers count, not the texts that spell them.
    const auto today = wholeNumber(quota["today_video"]);
    const auto most = wholeNumber(quota["day_max_video"]);
    // With a maximum of 5, a count of 4 passes and 5 is refused. If either number is missing, the
    // check is skipped.
    if (today && most && *today >= *most)
        return showToast(ToastKind::Warning, "今日达到上传限制数量");
    navigator().present<QVX_UpSelDetailController>(*video);
}

} // namespace fenniq
