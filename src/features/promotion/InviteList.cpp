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

// A time that does not read stands for today.
QString dateOf(const Invitee &invitee)
{
    if (!invitee.created_at)
        return {};
    const auto time = serverTime(*invitee.created_at);
    return serverTimeText(time.value_or(QDateTime::currentDateTime()), "yyyy/MM/dd");
}

} // namespace

InviteList::InviteList(Context &context, Paging paging)
    : PagedList(context, ofInvitees(std::move(paging)), {{"date", dateOf}, {"nick", &Invitee::nick}})
{
}

} // namespace fenniq
