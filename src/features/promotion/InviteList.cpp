#include "features/promotion/InviteList.h"

#include "core/Formats.h"
#include "service/api/FindPageApi.h"

namespace fenniq {
namespace {

Paging ofInvitees(Paging paging)
{
    paging.request = FindPageApi::inviteList;
    paging.pageSize = 20;
    return paging;
}

// A row without a text keeps what a new row shows; a time that does not read stands for today.
QString dateOf(const Invitee &invitee)
{
    if (!invitee.created_at)
        return "注册时间";
    const auto time = serverTime(*invitee.created_at);
    return serverTimeText(time.value_or(QDateTime::currentDateTime()), "yyyy/MM/dd");
}

} // namespace

InviteList::InviteList(Context &context, Paging paging)
    : PagedList(context, ofInvitees(std::move(paging)),
                {{"date", dateOf},
                 {"nick", [](const Invitee &invitee) { return invitee.nick.value_or("用户名字"); }}},
                [](const QJsonValue &record) -> std::optional<Invitee> {
                    return Invitee{.created_at = jsonText(record["created_at"]),
                                   .nick = jsonText(record["nick"])};
                })
{
}

} // namespace fenniq
