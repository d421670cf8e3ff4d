/*
 * Turns the arguments of each promotion or withdrawal call into a `Request` and returns it unsent.
 * Paged lists go through `Request::read`, actions with parameters through `Request::change`, and
 * calls without parameters through `Request::bare`, where the body kind is chosen per path.
 */
#include "service/api/FindPageApi.h"

namespace fenniq::FindPageApi {

Request inviteList(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/invite/list", {{"page", page}, {"page_size", page_size}});
}

Request FindWithDrawAdd(qint64 type, const QString &account, const QString &bank, const QString &username)
{
    return Request::change("/app/api/withdraw/create_withdrawal_method",
                           {{"type", type}, {"account", account}, {"bank", bank}, {"username", username}});
}

// The amount travels as a JSON number, so 12.5 is sent as 12.5 and not as text.
Request GoWithDraw(qint64 withdrawal_method_id, double amount)
{
    return Request::change("/app/api/withdraw/apply_dor_withdrawal",
                           {{"withdrawal_method_id", withdrawal_method_id}, {"amount", amount}});
}

Request WithDrawRecs(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/withdraw/withdrawal_log_list", {{"page", page}, {"page_size", page_size}});
}

Request WithDrawCoin(double amount)
{
    return Request::change("/app/api/withdraw/balance_change_coin", {{"amount", amount}});
}

Request WDCoinRecs(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/withdraw/balance_change_coin_list",
                         {{"page", page}, {"page_size", page_size}});
}

// Names the withdrawal method by its type, whereas `GoWithDraw` names it by its id.
Request DeleteWithDrawWay(qint64 type)
{
    return Request::change("/app/api/withdraw/delete_withdrawal_method", {{"type", type}});
}

Request FindConfig()
{
    return Request::bare("/app/api/publish/home", Request::Body::EmptyObject);
}

// Unlike the lookups made with `bare` here, this call acts on the server, hence `once()`. The
// spelling `singIn` is part of the address, so correcting it would ask for another path.
Request FindSignUp()
{
    return Request::bare("/app/api/publish/singIn", Request::Body::EmptyObject).once();
}

Request FindDelegate()
{
    return Request::bare("/app/api/publish/agent/info", Request::Body::EmptyObject);
}

// Shares its path with `CommissionDetail`. The two differ in the body kind: this one names `Bytes`
// and supplies none, the other sends `EmptyObject`.
Request FindSRDetail()
{
    return Request::bare("/app/api/publish/brokerage/detail", Request::Body::Bytes, Request::kForm);
}

Request FindWithDrawWays()
{
    return Request::bare("/app/api/withdraw/apply_dor_withdrawal_list", Request::Body::Handshake);
}

Request CommissionDetail()
{
    return Request::bare("/app/api/publish/brokerage/detail", Request::Body::EmptyObject, Request::kForm);
}

Request USDTCates()
{
    return Request::bare("/app/api/withdraw/usdt_network", Request::Body::Bytes, Request::kForm);
}

Request LimitTask()
{
    return Request::bare("/app/api/publish/time/task", Request::Body::Bytes, Request::kForm);
}

} // namespace fenniq::FindPageApi
