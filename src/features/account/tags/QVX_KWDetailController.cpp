#include "features/account/tags/QVX_KWDetailController.h"

#include "core/Formats.h"
#include "features/account/tags/FlavourTag.h"
#include "service/api/MinePageApi.h"
#include "ui/lists/VideoPagerRoute.h"
#include "ui/lists/VideoTileRoles.h"

namespace fenniq {
namespace {

QString textOf(const QJsonValue &value)
{
    return fromJson<QString>(value).value_or(QString());
}

/// The usual tile, except that a count of exactly ten thousand is still written out.
Roles<HomeVideoModel> tileRoles()
{
    Roles<HomeVideoModel> roles = videoTileRoles();
    roles.removeIf([](const auto &role) { return role.name == "likeText"; });
    roles.emplaceBack("likeText", [](const HomeVideoModel &video) {
        // Six decimals, as the tag's grid has always written them: 12345 is 1.234500W.
        return video.like > 10000 ? QString::number(double(*video.like) / 10000, 'f', 6) + "W"
                                  : QString::number(video.like.value_or(0));
    });
    return roles;
}

} // namespace

QVX_KWDetailController::QVX_KWDetailController(Context &context, const route::TagDetail &route)
    : QVX_BaseViewController(context, "Account/TagDetailPage")
    , m_tagId(route.tagID.isEmpty() ? textOf(route.kwDic["id"]) : route.tagID)
    , m_videos(context,
               {.request = std::bind_front(MinePageApi::KWVideos, m_tagId),
                .refusal = Paging::Refusal::Toast,
                .onAnswer = [this](const Answer &answer, int) { showCount(answer); }},
               tileRoles())
{
    connect(&m_videos, &PagedListBase::stateChanged, this, &QVX_KWDetailController::changed);
}

void QVX_KWDetailController::viewDidLoad()
{
    loadDetail();
    m_videos.refresh();
}

void QVX_KWDetailController::showCount(const Answer &answer)
{
    // Any page that the service accepts may bring the count, with or without its videos; only a whole JSON
    // number counts, and without one the count shown stays.
    if (const auto total = answer.ok() ? wholeNumber(answer.data["total"]) : std::nullopt) {
        m_countText = QString("视频 %1").arg(*total);
        emit changed();
    }
}

QString QVX_KWDetailController::backdrop() const
{
    return m_videos.isEmpty() ? QString() : m_videos.at(0)->cover.value_or(QString());
}

void QVX_KWDetailController::loadDetail()
{
    m_detail = request(MinePageApi::KWDetail(m_tagId), [this](const Answer &answer) {
        if (!answer.ok())
            return showToast(ToastKind::Error, answer.message);
        if (answer.data.isObject())
            setCollected(answer.data["is_focus"] == 1);
        if (const QJsonValue detail = answer.data["detail"]; detail.isObject()) {
            m_title = textOf(detail["title"]);
            m_description = textOf(detail["description"]);
            m_isDescribed = true;
            emit changed();
        }
    });
}

void QVX_KWDetailController::openPlayer(int row)
{
    openVideoPager(navigator(), m_videos, row);
}

void QVX_KWDetailController::toggleCollect()
{
    // Until the detail has arrived, the button may promise the opposite of what the request would do.
    if (m_detail.isPending() || m_toggle.isPending())
        return;
    m_toggle = request(MinePageApi::KWFocus(m_tagId), [this](const Answer &answer) {
        if (!answer.ok())
            showToast(ToastKind::Error, answer.message);
        else if (answer.data.isObject())
            setCollected(answer.data["operate_name"].toString() != "取消");
        else if (answer.data.isNull())
            showToast(ToastKind::Warning, kTagLimitText);
    });
}

void QVX_KWDetailController::setCollected(bool collected)
{
    m_collected = collected;
    emit collectedChanged(collected);
}

} // namespace fenniq
