/*
 * Fills the notices page from one request. The request ignores the page number and size it is
 * given, because the list takes a single page.
 */
#include "features/messages/lists/QVX_SystemMsgController.h"

#include "core/Formats.h"
#include "service/api/MsgPageApi.h"

namespace fenniq {

QVX_SystemMsgController::QVX_SystemMsgController(Context &context)
    : QVX_BaseViewController(context, "Messages/NoticesPage")
    , m_notices(context, [](int, int) { return MsgPageApi::SysNotiList(""); }, Paging::Shape::Member,
                {{"subject", &SysNotiModel::subject},
                 {"time", &SysNotiModel::updated_at},
                 {"relativeTime",
                  [](const SysNotiModel &notice) {
                      // A notice without a date passes an empty string on to the formatter.
                      return relativeTimeText(notice.updated_at.value_or(QString()));
                  }},
                 {"body", [](const SysNotiModel &notice) {
                      // Missing content is replaced by an empty object, so the look-up of "text"
                      // then simply finds no value.
                      return fromJson<QString>(notice.content.value_or(QJsonObject()).value("text"));
                  }}})
{
}

} // namespace fenniq
