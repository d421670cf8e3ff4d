#pragma once

#include "service/models/Mapper.h"

namespace fenniq {

/// The kinds of account that take a withdrawal. Any type that the service names beyond these is Alipay too.
namespace AccountType {

enum : qint64 { Usdt = 1, BankCard = 2, Alipay = 3 };

inline QString name(std::optional<qint64> type)
{
    return type == Usdt ? "USDT" : type == BankCard ? "银行卡" : "支付宝";
}

inline QString icon(std::optional<qint64> type)
{
    return type == Usdt ? "wayUsdt" : type == BankCard ? "wayBank" : "wayAlipay";
}

inline QString unit(std::optional<qint64> type)
{
    return type == Usdt ? "U" : "元";
}

} // namespace AccountType

/// One of the user's accounts. Its amounts are in its own unit.
struct WithdrawWay {
    std::optional<qint64> id;
    std::optional<qint64> type;
    double low_withdraw = 0;
    double withdraw = 0;         ///< How much is available through it.
    std::optional<QString> bank; ///< For USDT, the network.
    std::optional<QString> account;
    std::optional<QString> username;

    FENNIQ_FIELDS(id, type, low_withdraw, withdraw, bank, account, username)

    bool operator==(const WithdrawWay &) const = default;
};

} // namespace fenniq
