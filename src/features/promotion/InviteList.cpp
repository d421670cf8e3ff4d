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

QString dateOf(const Invitee &invitee)
{
    const auto time = serverTime(invitee.created_at.value_or(QString()));
    return time ? serverTimeText(*time, "yyyy/MM/dd") : QString();
}

} // namespace

InviteList::InviteList(Context &context, Paging paging)
    : PagedList(context, ofInvitees(std::move(paging)), {{"date", dateOf}, {"nick", &Invitee::nick}})
{
}

} // namespace fenniq
