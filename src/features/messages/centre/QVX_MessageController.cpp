#include "features/messages/centre/QVX_MessageController.h"

#include "core/Formats.h"
#include "features/messages/lists/QVX_MyChatsController.h"
#include "features/messages/lists/QVX_SystemMsgController.h"
#include "features/messages/lists/QVX_TypesMsgController.h"
#include "service/CustomerService.h"
#include "service/api/MinePageApi.h"
#include "ui/navigation/LinkRouter.h"

namespace fenniq {
namespace {

QString badgeText(const QJsonValue &count)
{
    return count.toInteger() > 0 ? QString::number(count.toInteger()) : QString();
}

} // namespace

QVX_MessageController::QVX_MessageController(Context &context)
    : QVX_BaseViewController(context, "Messages/MessageCentrePage")
{
}

QString QVX_MessageController::chatsBadge() const
{
    return badgeText(m_dataDic["count_unread"]);
}

QString QVX_MessageController::noticesBadge() const
{
    return badgeText(m_dataDic["sys"]["count_unread"]);
}

QString QVX_MessageController::serviceText() const
{
    return m_dataDic["kefu"]["description"].toString("亲～有什么可以帮助您的？");
}

QString QVX_MessageController::noticeText() const
{
    return latestNotice()["subject"].toString("暂无消息");
}

QString QVX_MessageController::noticeTime() const
{
    const QJsonValue time = latestNotice()["updated_at"];
    return time.isString() ? relativeTimeText(time.toString()) : QString();
}

void QVX_MessageController::openFans()
{
    navigator().push<QVX_TypesMsgController>(QVX_TypesMsgController::kFans);
}

void QVX_MessageController::openLikes()
{
    navigator().push<QVX_TypesMsgController>(QVX_TypesMsgController::kLikes);
}

void QVX_MessageController::openComments()
{
    navigator().push<QVX_TypesMsgController>(QVX_TypesMsgController::kComments);
}

void QVX_MessageController::openChats()
{
    m_dataDic.remove("count_unread");
    emit changed();
    navigator().push<QVX_MyChatsController>();
}

void QVX_MessageController::openCustomerService()
{
    if (const auto url =
            customerServiceAddress(services(), "Message", m_dataDic.value("kefu")["url"].toString()))
        navigator().push(route::Web{.url = *url, .title = "在线客服"});
}

void QVX_MessageController::openNotices()
{
    navigator().push<QVX_SystemMsgController>();
}

void QVX_MessageController::goAdAction()
{
    if (const auto ad = fromJson<VADModel>(m_dataDic.value("ad")))
        LinkRouter::open(context(), *ad, LinkRouter::kWithoutShare);
}

void QVX_MessageController::loadMsgPageInfo()
{
    m_request.cancel();
    m_request = request(MinePageApi::MsgPageInfo(), [this](const Answer &answer) {
        if (!answer.accepted()) {
            showToast(ToastKind::Error, answer.refusalText());
        } else if (answer.data.isObject()) {
            m_dataDic = answer.data.toObject();
            emit changed();
        }
    });
}

QJsonValue QVX_MessageController::latestNotice() const
{
    const QJsonValue notice = m_dataDic["sys"]["first_msg"];
    return notice["subject"].isString() && notice["updated_at"].isString() ? notice : QJsonValue::Undefined;
}

} // namespace fenniq
