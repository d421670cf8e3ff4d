// The bills, which read an account's ledgers, and the exchange codes.

#include "demo-service/Site.h"
#include "demo-service/world/Records.h"

#include <QSet>

namespace fenniq::demo {
namespace {

// Shows the coin and commission ledgers as bills and redeems the sample exchange codes. The bills
// are derived from ledger entries alone; their kind comes from the wording of the reason.
// Redeeming adds days or coins to the account and remembers the code for that account, and the
// coins then appear in the bills.
struct Gift {
    QString title;
    int vipDays = 0;
    int coins = 0;
};

struct Redemptions {
    // Kept per account, so a code works once for each account and one user's redemption doesn't
    // use it up for another.
    QHash<QString, QSet<QString>> codesByAccount;
};

// Keys must be in capitals, because exchange() turns the entered code into capitals before looking
// it up.
const QHash<QString, Gift> gifts{{"VIP7", {.title = "7天会员（示例）", .vipDays = 7}},
                                 {"COIN50", {.title = "50金币（示例）", .coins = 50}}};

QJsonValue listChanges(Call &call)
{
    // Coins are whole numbers; commission is kept in cents, so 1250 becomes "12.50".
    const bool inCoins = call.integer("currency_type") == 1;
    const auto text = [inCoins](qint64 amount) {
        return inCoins ? QString::number(amount) : QString::number(double(amount) / 100, 'f', 2);
    };
    // The amount loses its sign, but the balance before is worked out with it: a change of -30
    // that leaves 70 started from 100.
    return call.page(inCoins ? call.me().ledger : call.me().commissionLedger, [&](const LedgerEntry &entry) {
        return QJsonObject{{"type_text", entry.reason},
                           {"amount", text(std::abs(entry.amount))},
                           {"before_amount", text(entry.balanceAfter - entry.amount)},
                           {"after_amount", text(entry.balanceAfter)},
                           {"created_at", serverTime(entry.time)}};
    });
}

/// The ledger keeps only a reason, so the kind of use is read from that.
int coinType(const QString &reason)
{
    constexpr int byHand = 3;
    // Matched by how a reason starts, so these texts must stay the same as those passed to
    // changeCoins() in orders and transfers. A reworded reason, like one not listed, such as
    // "兑换码", falls back to 3.
    static const QList<std::pair<QString, int>> types{
        {"购买金币", 1}, {"金币购买会员", 2}, {"佣金转金币", 5}, {"购买视频", 10}, {"私", 12}};
    const auto found =
        std::ranges::find_if(types, [&](const auto &type) { return reason.startsWith(type.first); });
    return found == types.end() ? byHand : found->second;
}

// Both endpoints share this: without `redeems` it describes the gift and whether the caller has
// used it, and gives nothing.
QJsonValue exchange(bool redeems, Call &call)
{
    const QString code = call.text("code").toUpper();
    if (!gifts.contains(code))
        refuse("兑换码不存在，试试示例码 VIP7");
    const Gift gift = gifts[code];
    Account &me = call.me();
    QSet<QString> &redeemed = call.world.state<Redemptions>().codesByAccount[me.code];
    if (redeems) {
        if (redeemed.contains(code))
            refuse("兑换码已被使用");
        // Recorded before the reply is built, so that "is_exchange" is already 1 in it.
        redeemed.insert(code);
        me.vipDays += gift.vipDays;
        if (gift.coins > 0)
            me.changeCoins(gift.coins, "兑换码");
    }
    return QJsonObject{
        {"code", code}, {"title", gift.title}, {"is_exchange", redeemed.contains(code) ? 1 : 0}};
}

} // namespace

void installWallet(Site &site)
{
    site.api("/app/api/log/change", listChanges);
    // Unlike listChanges, this keeps the sign of the amount.
    site.api("/app/api/log/coinsmore", [](Call &call) {
        return call.page(call.me().ledger, [](const LedgerEntry &entry) {
            return QJsonObject{{"coin_type", coinType(entry.reason)},
                               {"amount", entry.amount},
                               {"amount_log", entry.balanceAfter}};
        });
    });
    site.api("/app/api/code/info", std::bind_front(exchange, false));
    site.api("/app/api/code/exchange", std::bind_front(exchange, true));
}

} // namespace fenniq::demo
