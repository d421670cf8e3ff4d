#pragma once

#include "service/Request.h"

/// The user's own record, tags, orders and follows.
namespace fenniq::MinePageApi {

Request MyLikeVideos(qint64 page, qint64 page_size, qint64 is_long);
Request AllKWList(qint64 page, qint64 page_size, qint64 exclude_my);
Request KWDetail(const QString &tag_id);
Request KWVideos(const QString &tag_id, qint64 page, qint64 page_size);
/// Collects the tag, or drops it when it is collected.
Request KWFocus(const QString &tag_id);
/// Collects the source tag in place of the collected target tag.
Request KWReplace(const QString &source_tag_id, const QString &target_tag_id);
/// `avatar` and `live_code` are left out when shorter than two characters.
Request UpdateInfo(const QString &nick, const QString &gender, const QString &avatar,
                   const QString &live_code);
Request BuyCoinRecs(qint64 page, qint64 page_size);
Request CoinsDeail(qint64 page, qint64 page_size);
Request BuyVIPRecs(qint64 page, qint64 page_size);
Request GoBuyVip(qint64 vip_id, qint64 pay_id, qint64 pay_type);
Request GoBuyCoin(qint64 coin_id, qint64 pay_id);
Request ExchangeInfo(const QString &code);
Request ExchangeVIP(const QString &code);
Request VIPList(qint64 order_type);
Request MineFollows(qint64 page, qint64 page_size, const QString &user_code);
Request UserInfo();
Request MyKWVideos();
Request MyKWList();
Request MyDefaultPics();
Request MyWalletCoinList();
Request MsgPageInfo();

} // namespace fenniq::MinePageApi
