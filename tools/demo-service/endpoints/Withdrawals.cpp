// Withdrawal accounts, withdrawals, and transfers of commission into coins.

#include "demo-service/endpoints/Withdrawals.h"

#include "demo-service/Site.h"
#include "demo-service/world/Records.h"

#include <cmath>

namespace fenniq::demo {
namespace {

// Lets an account turn its commission into money or coins. Each account has a Book in the World
// with its payout accounts, withdrawals and transfers, reached through myBook(). Commission is
// counted in cents, a withdrawal in hundredths of its own unit, and termsOf() gives the rate
// between them. Requests check everything before they change a balance, then put a record at the
// front of the book, which the log endpoints read.
constexpr qint64 coinsPerYuan = 10;
// 10 cents. The division is in whole numbers, so the rate has to divide 100 evenly.
constexpr qint64 centsPerCoin = 100 / coinsPerYuan;
constexpr qint64 leastCoins = 100;
const QStringList networks{"TRC20", "ERC20", "BEP20"};

// The minimum is in units, not in yuan: for Usdt, 10 units take 70 yuan of commission; the other
// types need 100 yuan.
struct Terms {
    qint64 yuanPerUnit;
    qint64 least;
    QString unit;
};

Terms termsOf(const PayoutAccount &account)
{
    return account.type == PayoutAccount::Usdt ? Terms{7, 10, "U"} : Terms{1, 100, "元"};
}

double decimal(qint64 hundredths)
{
    return double(hundredths) / 100;
}

Payouts::Book &myBook(Call &call)
{
    // Creates an empty book on first use, so callers needn't check for one.
    return call.world.state<Payouts>().books[call.me().code];
}

QJsonObject accountRecord(const PayoutAccount &account)
{
    return {{"id", account.id},
            {"type", account.type},
            {"account", account.account},
            {"bank", account.bank},
            {"username", account.username}};
}

QJsonArray recentWithdrawals(World &world)
{
    QJsonArray notices;
    // Goes through the books of all accounts and takes up to five withdrawals from the front of
    // each, the newest; of the account code it shows two characters.
    for (const auto &[code, book] : world.state<Payouts>().books.asKeyValueRange()) {
        for (const Payouts::Withdrawal &withdrawal : book.withdrawals.mid(0, 5))
            notices.append(QString("用户%1*** 申请提现 %2%3（示例）")
                               .arg(code.left(2), QString::number(decimal(withdrawal.hundredths), 'f', 2),
                                    termsOf(withdrawal.to).unit));
    }
    return notices;
}

QJsonValue overview(Call &call)
{
    const qint64 cents = call.me().commissionCents;
    const auto way = [cents](const PayoutAccount &account) {
        QJsonObject record = accountRecord(account);
        record["low_withdraw"] = termsOf(account).least;
        // Whole-number division rounds down, so the limit never costs more than there is: 10000
        // cents at 7 give 1428 hundredths, shown as 14.28, which cost 9996 cents.
        record["withdraw"] = decimal(cents / termsOf(account).yuanPerUnit);
        return record;
    };
    return QJsonObject{{"user_withdraw_list", recentWithdrawals(call.world)},
                       {"balance", decimal(cents)},
                       {"coins_proportion", coinsPerYuan},
                       {"money_low_proportion", leastCoins},
                       {"coins_low_withdraw", leastCoins},
                       {"dataList", jsonList(myBook(call).accounts, way)}};
}

QJsonValue addAccount(Call &call)
{
    const PayoutAccount account{call.world.nextId(), call.integer("type"), call.text("account").trimmed(),
                                call.text("bank").trimmed(), call.text("username").trimmed()};
    const bool isUsdt = account.type == PayoutAccount::Usdt;
    // Relies on the order of the type values, with Usdt as the lowest and Alipay as the highest.
    if (account.type < PayoutAccount::Usdt || account.type > PayoutAccount::Alipay)
        refuse("不支持该账户类型");
    if (account.account.isEmpty() || (!isUsdt && account.username.isEmpty())
        || (account.type == PayoutAccount::BankCard && account.bank.isEmpty()))
        refuse("请填写完整的账户信息");
    // For Usdt the bank field carries the network's name.
    if (isUsdt && !networks.contains(account.bank))
        refuse("不支持该提币网络");
    // One of each type, since a deletion names nothing else.
    QList<PayoutAccount> &accounts = myBook(call).accounts;
    if (std::ranges::count(accounts, account.type, &PayoutAccount::type) > 0)
        refuse("已有同类账户，请先删除");
    accounts.prepend(account);
    return accountRecord(account);
}

QJsonValue deleteAccount(Call &call)
{
    const qint64 type = call.integer("type");
    // removeIf returns how many it removed, and 0 means there was no such account. Past
    // withdrawals have their own copy of the account and aren't affected.
    if (myBook(call).accounts.removeIf([type](const PayoutAccount &account) { return account.type == type; })
        == 0)
        refuse("提现账户不存在");
    return true;
}

QJsonValue withdraw(Call &call)
{
    Payouts::Book &book = myBook(call);
    const auto to =
        std::ranges::find(book.accounts, call.integer("withdrawal_method_id"), &PayoutAccount::id);
    if (to == book.accounts.end())
        refuse("提现账户不存在");
    const Terms terms = termsOf(*to);
    const double amount = call.number("amount");
    if (amount < double(terms.least))
        refuse("未达到最低提现额度");
    // The same formula as in overview(), so the largest amount shown there is accepted here.
    if (amount > decimal(call.me().commissionCents / terms.yuanPerUnit))
        refuse("可提现余额不足");
    const qint64 hundredths = std::llround(amount * 100);
    // Turning the rounded value back must give the same number: 12.34 passes as 1234 hundredths,
    // while 12.345 matches no whole hundredth and is refused.
    if (decimal(hundredths) != amount)
        refuse("金额最多保留两位小数");
    // Hundredths times the rate are cents of commission: 10 Usdt are 1000 * 7 = 7000 cents. It
    // comes after the last refusal, so a refused request changes no balance.
    call.me().changeCommission(-hundredths * terms.yuanPerUnit, "提现");
    book.withdrawals.prepend({call.world.nextId(), *to, hundredths});
    return true;
}

QJsonValue transfer(Call &call)
{
    Account &me = call.me();
    const double amount = call.number("amount");
    if (amount < leastCoins)
        refuse("未达到最低转入额度");
    // Compares with the commission expressed in coins, fractions included: 1507 cents allow up to
    // 150.7.
    if (amount > double(me.commissionCents) / centsPerCoin)
        refuse("可提现余额不足");
    const auto coins = qint64(amount); // What is less than a coin stays commission.
    // For an amount of 150.7, 1500 cents go and 150 coins come. Both ledgers get the same reason,
    // which the coin bills recognise by its text.
    me.changeCommission(-coins * centsPerCoin, "佣金转金币");
    me.changeCoins(coins, "佣金转金币");
    myBook(call).transfers.prepend({coins});
    return true;
}

QJsonObject withdrawalRecord(const Payouts::Withdrawal &withdrawal)
{
    QJsonObject record = accountRecord(withdrawal.to);
    // Replaces the payout account's id, which accountRecord() had put there.
    record["id"] = withdrawal.id;
    record["order_number"] = QString("DEMO%1").arg(withdrawal.id);
    record["amount"] = decimal(withdrawal.hundredths);
    record["created_at"] = serverTime(withdrawal.time);
    // No status is stored: it follows from the age, so a withdrawal moves on by itself after five
    // minutes.
    record["status"] = withdrawal.time > minutesAgo(5) ? 1 : 2; // Paying out, then credited.
    return record;
}

QJsonObject transferRecord(const Payouts::Transfer &transfer)
{
    // The date is sent as a number: the first ten characters, yyyy-MM-dd, lose their dashes and
    // become yyyyMMdd.
    return {{"coins", transfer.coins},
            {"amount", decimal(transfer.coins * centsPerCoin)},
            {"updated_at", serverTime(transfer.time).left(10).remove(u'-').toInt()}};
}

} // namespace

void installWithdrawals(Site &site)
{
    // Publishes the same list that addAccount() checks against, so the choices offered and
    // accepted agree.
    site.world()->rule["ustd_int"] = networks.join(u',');
    const QString base = "/app/api/withdraw/";
    site.api(base + "usdt_network", [](Call &) { return QJsonArray::fromStringList(networks); });
    site.api(base + "apply_dor_withdrawal_list", overview);
    site.api(base + "create_withdrawal_method", addAccount);
    site.api(base + "delete_withdrawal_method", deleteAccount);
    site.api(base + "apply_dor_withdrawal", withdraw);
    site.api(base + "balance_change_coin", transfer);
    site.api(base + "withdrawal_log_list",
             [](Call &call) { return call.page(myBook(call).withdrawals, withdrawalRecord); });
    site.api(base + "balance_change_coin_list",
             [](Call &call) { return call.page(myBook(call).transfers, transferRecord); });
}

} // namespace fenniq::demo
