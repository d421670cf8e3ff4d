#pragma once

#include "service/Request.h"

/// The promotion programme and withdrawals.
namespace fenniq::FindPageApi {

Request inviteList(qint64 page, qint64 page_size);
/// `type` is 1 for USDT, 2 for a bank card, anything else for Alipay.
Request FindWithDrawAdd(qint64 type, const QString &account, const QString &bank, const QString &username);
Request GoWithDraw(qint64 withdrawal_method_id, double amount);
Request WithDrawRecs(qint64 page, qint64 page_size);
/// Turns commission into coins.
Request WithDrawCoin(double amount);
Request WDCoinRecs(qint64 page, qint64 page_size);
Request DeleteWithDrawWay(qint64 type);
Request FindConfig();
/// The daily sign-in.
Request FindSignUp();
Request FindDelegate();
Request FindSRDetail();
Request FindWithDrawWays();
Request CommissionDetail();
Request USDTCates();
Request LimitTask();

} // namespace fenniq::FindPageApi
