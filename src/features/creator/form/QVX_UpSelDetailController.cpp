/*
 * Leads a chosen video from the filled-in form to a started upload. The config from the server
 * sets the limits that objection checks on submit. submitUpload registers the video,
 * handleCreateReply adds the returned id and asks whether the file is already on the chunk server,
 * and handleFileCheckReply hands the job to the shared upload holder. One handle stands for both
 * requests, so a second tap is held off and closing the page cancels whichever is running.
 */
#include "features/creator/form/QVX_UpSelDetailController.h"

#include "features/creator/form/QVX_AgreementController.h"
#include "features/creator/upload/ChunkServerAnswers.h"
#include "features/creator/upload/QVX_ManagerHolder.h"
#include "features/creator/works/QVX_MyWorkController.h"
#include "service/api/BlankApi.h"
#include "service/api/UploadPageApi.h"

#include <QFile>

namespace fenniq {

// m_headView is given m_video, so m_video must stay declared before it in the class: members are
// built in the order of declaration.
QVX_UpSelDetailController::QVX_UpSelDetailController(Context &context, videoInfo video)
    : QVX_BaseViewController(context, "Creator/UploadFormPage")
    , m_video(std::move(video))
    , m_headView(*this, m_video)
{
    // The page lives on while it slides out, and must start nothing then.
    connect(this, &QVX_BaseViewController::closed, this, [this] { m_submission.cancel(); });
}

void QVX_UpSelDetailController::viewDidLoad()
{
    request(UploadPageApi::UpConfig(), [this](const Answer &answer) {
        if (const auto config = answer.as<UploadConfigModel>(); answer.ok() && config)
            m_headView.configure(*config);
        else
            showToast(ToastKind::Error, answer.refusalText());
    });
}

void QVX_UpSelDetailController::setAgreed(bool agreed)
{
    m_agreed = agreed;
    emit agreedChanged();
}

void QVX_UpSelDetailController::goWe()
{
    const auto url = Address::web(m_headView.config().agreement_link.value_or(QString()));
    if (!url)
        return showToast(ToastKind::Info, "暂时无法打开上传须知");
    connect(navigator().push<QVX_AgreementController>(*url), &QVX_AgreementController::agreed, this,
            [this] { setAgreed(true); });
}

qint64 QVX_UpSelDetailController::price() const
{
    // Where toInteger finds no number the price is 0, which makes the video a free one.
    return toInteger(m_headView.price).value_or(0);
}

std::optional<QString> QVX_UpSelDetailController::objection() const
{
    const UploadConfigModel config = m_headView.config();
    // Compared in MiB with fractions: under a limit of 500, a file of 524288000 bytes passes and
    // one byte more fails. A limit that the config lacks counts as 0.
    if (double(m_video.len) / (1 << 20) > double(config.file_max_size_mb.value_or(0)))
        return "请选择大于10M小于500M的视频";
    // Without max_coin in the config the limit is 0, and just a free video passes.
    if (const qint64 maxCoin = config.max_coin.value_or(0); price() < 0 || price() > maxCoin)
        return QString("请输入小于%1的价格").arg(maxCoin);
    if (const qsizetype length = characterCount(m_headView.title); length < 4 || length > 24)
        return "标题请填写长度4-24位之间";
    if (!m_agreed)
        return "请选择已阅读协议";
    if (m_headView.selArr().isEmpty())
        return "必须选择一个标签";
    // A missing is_can_upload_coin counts as a no. A price of 0 gets past this check either way.
    if (price() > 0 && config.is_can_upload_coin != true)
        return QString("请继续上传%1部免费视频").arg(config.need_upload_free_num.value_or(0));
    return std::nullopt;
}

void QVX_UpSelDetailController::submitUpload()
{
    // The registration carries the cover's URI, so a submit has to wait until the cover's upload
    // has ended.
    if (m_submission.isPending() || m_headView.isUploadingCover())
        return;
    if (const auto warning = objection())
        return showToast(ToastKind::Warning, *warning);

    if (context().shared<QVX_ManagerHolder>().hasUploadOf(m_video.allHash)) {
        navigator().push<QVX_MyWorkController>();
        return;
    }
    // Splitting has used the copy up.
    if (!QFile::exists(m_video.pathStr))
        return showToast(ToastKind::Warning, "该视频已提交过，请重新选择视频");

    const Request create = UploadPageApi::UpCreate(m_headView.title, m_headView.coverUri(), price(),
                                                   m_headView.selArr().join(u','), m_video.md510M);
    // The input is gathered now, so edits made while the server answers do not reach the upload.
    m_submission = requestWithHud(
        create, [this, input = uploadInput()](const Answer &answer) { handleCreateReply(answer, input); });
}

UploadNeedModel QVX_UpSelDetailController::uploadInput() const
{
    const UploadConfigModel config = m_headView.config();
    // The extension mp4 gives the type "video/mp4". `user` stays unset here because it needs the
    // id from the registration.
    return {.localPath = m_video.pathStr,
            .image = m_headView.cover(),
            .uniqueFileName = m_video.allHash,
            .md5 = m_video.md510M,
            .type = "video/" + m_video.type,
            .name = m_video.name,
            .size = QString::number(m_video.len),
            .title = m_headView.title,
            .ppvod_upload_category = config.ppvod_upload_category,
            .ppvod_upload_tpl_id = config.ppvod_upload_tpl_id,
            .ppvod_upload_tpl_name = config.ppvod_upload_tpl_name};
}

void QVX_UpSelDetailController::handleCreateReply(const Answer &answer, UploadNeedModel input)
{
    const QJsonValue video = answer.data["video"];
    if (!answer.ok() || !video.isObject())
        return showToast(ToastKind::Error, answer.refusalText());
    input.user = "tesmir|video|" + fromJson<QString>(video["id"]).value_or(QString());
    m_submission = requestWithHud(BlankApi::check(m_video.allHash),
                                  [this, input](const Answer &check) { handleFileCheckReply(check, input); });
}

void QVX_UpSelDetailController::handleFileCheckReply(const Answer &answer, const UploadNeedModel &input)
{
    // An error page or an unreadable body starts nothing and leaves the form open. A JSON object
    // without a numeric ifExist counts as the file being there.
    const std::optional<bool> isThere = ChunkServer::has(answer);
    if (!isThere)
        return;
    if (*isThere)
        return showToast(ToastKind::Error, "文件已存在，请勿重复上传");
    context().shared<QVX_ManagerHolder>().start(input);
    navigator().push<QVX_MyWorkController>();
}

} // namespace fenniq
