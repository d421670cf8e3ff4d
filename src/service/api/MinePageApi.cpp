/*
 * Builds the requests for the user's record, tags, orders, purchases and follows, and returns them
 * unsent. Arguments mostly pass straight into the members. The exceptions are `KWReplace`, which
 * turns its text ids into numbers, and `UpdateInfo`, which leaves out short values. Calls without
 * parameters name the kind of body they send.
 */
#include "service/api/MinePageApi.h"

#include "core/Text.h"

namespace fenniq::MinePageApi {
namespace {

// Turns "57" into the number 57. Text that `toInteger` cannot read becomes null, so the member is
// still sent.
QJsonValue numberOrNull(const QString &text)
{
    const auto number = toInteger(text);
    return number ? QJsonValue(*number) : QJsonValue(QJsonValue::Null);
}

} // namespace

Request MyLikeVideos(qint64 page, qint64 page_size, qint64 is_long)
{
    return Request::read("/app/api/video/like/list",
                         {{"page", page}, {"page_size", page_size}, {"is_long", is_long}});
}

Request AllKWList(qint64 page, qint64 page_size, qint64 exclude_my)
{
    return Request::read("/app/api/tag/pages",
                         {{"page", page}, {"page_size", page_size}, {"exclude_my", exclude_my}});
}

// The tag id is sent as text, as in `KWVideos` and `KWFocus`.
Request KWDetail(const QString &tag_id)
{
    return Request::read("/app/api/tag/detail", {{"tag_id", tag_id}});
}

Request KWVideos(const QString &tag_id, qint64 page, qint64 page_size)
{
    return Request::read("/app/api/tag/video/pages",
                         {{"tag_id", tag_id}, {"page", page}, {"page_size", page_size}});
}

Request KWFocus(const QString &tag_id)
{
    return Request::change("/app/api/tag/focus", {{"tag_id", tag_id}});
}

// Here the ids go out as numbers, unlike in the other tag calls. An unreadable id does not stop
// the request; it is sent as null.
Request KWReplace(const QString &source_tag_id, const QString &target_tag_id)
{
    return Request::change("/app/api/tag/exchange/focus", {{"source_tag_id", numberOrNull(source_tag_id)},
                                                           {"target_tag_id", numberOrNull(target_tag_id)}});
}

Request UpdateInfo(const QString &nick, const QString &gender, const QString &avatar,
                   const QString &live_code)
{
    // Nick and gender are sent even when empty, so a caller that changes just one of them must
    // pass the current value of the other.
    QJsonObject members{{"nick", nick}, {"gender", gender}};
    // Both "" and a one-character value such as "0" leave the member out, so this call cannot send
    // an empty avatar. The same holds for `live_code` below.
    if (characterCount(avatar) >= 2)
        members.insert("avatar", avatar);
    if (characterCount(live_code) >= 2)
        members.insert("live_code", live_code);
    return Request::change("/app/api/user/update", members);
}

Request BuyCoinRecs(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/log/coins", {{"page", page}, {"page_size", page_size}});
}

Request CoinsDeail(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/log/coinsmore", {{"page", page}, {"page_size", page_size}});
}

Request BuyVIPRecs(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/log/viporder", {{"page", page}, {"page_size", page_size}});
}

// `pay_type` is sent for a VIP order only; `GoBuyCoin` has no such member.
Request GoBuyVip(qint64 vip_id, qint64 pay_id, qint64 pay_type)
{
    return Request::change("/app/api/vip/buyvip",
                           {{"vip_id", vip_id}, {"pay_id", pay_id}, {"pay_type", pay_type}});
}

Request GoBuyCoin(qint64 coin_id, qint64 pay_id)
{
    return Request::change("/app/api/coins/buycoins", {{"coin_id", coin_id}, {"pay_id", pay_id}});
}

// Reads what a code stands for without redeeming it; `ExchangeVIP` sends the same `code` member to
// redeem it.
Request ExchangeInfo(const QString &code)
{
    return Request::read("/app/api/code/info", {{"code", code}});
}

Request ExchangeVIP(const QString &code)
{
    return Request::change("/app/api/code/exchange", {{"code", code}});
}

Request VIPList(qint64 order_type)
{
    return Request::read("/app/api/vip/lists", {{"order_type", order_type}});
}

// The follows listed are those of the user named by `user_code`, so the caller must pass a code
// even for the signed-in user.
Request MineFollows(qint64 page, qint64 page_size, const QString &user_code)
{
    return Request::read("/app/api/relation/follow/user/pages",
                         {{"page", page}, {"page_size", page_size}, {"user_code", user_code}});
}

Request UserInfo()
{
    return Request::bare("/app/api/user/info", Request::Body::EmptyObject);
}

Request MyKWVideos()
{
    return Request::bare("/app/api/tag/home/user", Request::Body::EmptyObject);
}

Request MyKWList()
{
    return Request::bare("/app/api/tag/my", Request::Body::EmptyObject);
}

Request MyDefaultPics()
{
    return Request::bare("/app/api/user/default/avatars", Request::Body::Handshake);
}

Request MyWalletCoinList()
{
    return Request::bare("/app/api/coins/lists", Request::Body::EmptyObject);
}

// The one call here whose body kind joins the handshake with empty data.
Request MsgPageInfo()
{
    return Request::bare("/app/api/message/index", Request::Body::HandshakeAndEmptyData);
}

} // namespace fenniq::MinePageApi
