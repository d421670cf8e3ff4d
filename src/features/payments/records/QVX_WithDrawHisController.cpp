/*
 * Lists the user's withdrawals, reading each JSON record into a Withdrawal and deriving the row's
 * texts and colours from it. The fields stay optional so that a missing one removes its own line
 * instead of leaving a bare label. The account type decides the labels and the unit, while the
 * status decides the state text, its colour and whether a reason for failure appears.
 */
#include "features/payments/records/QVX_WithDrawHisController.h"

#include "features/payments/withdrawal/WithdrawWay.h"
#include "service/api/FindPageApi.h"

namespace fenniq {
namespace {

// Counting starts at 1, which leaves 0 free to stand for a missing status in the lookups below.
enum WithdrawalStatus { PayingOut = 1, Credited, Failed, Frozen };

// Read as the service's record defines it: the kinds and states are whole numbers and the details texts, so
// that a number sent as text, or a text sent as a number, counts as absent.
struct Withdrawal {
    std::optional<qint64> type;
    std::optional<QString> username;
    std::optional<QString> account;
    std::optional<QString> bank;
    // Not optional, unlike the others, so the amount line is there for every record.
    QString amount = "0";
    std::optional<QString> created_at;
    std::optional<QString> order_number;
    std::optional<QString> fail;
    std::optional<qint64> status;
};

std::optional<Withdrawal> readWithdrawal(const QJsonValue &value)
{
    // Only a value that is no object is rejected here; a bad field inside an object just leaves
    // that field empty or at its default.
    if (!value.isObject())
        return std::nullopt;
    // The amount is shown as it prints, a number or a text alike.
    return Withdrawal{.type = wholeNumber(value["type"]),
                      .username = jsonText(value["username"]),
                      .account = jsonText(value["account"]),
                      .bank = jsonText(value["bank"]),
                      .amount = fromJson<QString>(value["amount"]).value_or("0"),
                      .created_at = jsonText(value["created_at"]),
                      .order_number = jsonText(value["order_number"]),
                      .fail = jsonText(value["fail"]),
                      .status = wholeNumber(value["status"])};
}

QStringList accountLines(const Withdrawal &record)
{
    // Without a type there is no telling which labels fit, so no account line is shown.
    if (!record.type)
        return {};
    if (record.type == AccountType::Usdt)
        return {labelled("钱包名称：", record.bank), labelled("钱包地址：", record.account)};
    if (record.type == AccountType::BankCard)
        return {labelled("持卡人姓名：", record.username), labelled("银行卡开户行：", record.bank)};
    // Any type other than the two above gets the Alipay labels.
    return {labelled("账户姓名：", record.username), labelled("支付宝账号：", record.account)};
}

QStringList linesOf(const Withdrawal &record)
{
    QStringList lines = accountLines(record);
    lines << labelled("提现时间：", record.created_at) << labelled("订单号：", record.order_number);
    // labelled() returns an empty string for a missing value, and those are taken out here. A USDT
    // record without a bank or an order number keeps two lines, the address and the time.
    lines.removeAll(QString());
    return lines;
}

QString statusOf(const Withdrawal &record)
{
    static const QHash<qint64, QString> texts{{Credited, "已到账"}, {Failed, "失败"}, {Frozen, "冻结"}};
    // PayingOut is left out of the table on purpose of the default: 1, a missing status and an
    // unknown one all read "打款中".
    return texts.value(record.status.value_or(0), "打款中");
}

// A state that the service names beyond these is still paying out, in a colour of its own.
QColor colourOf(const Withdrawal &record)
{
    static const QHash<qint64, QColor> colours{{PayingOut, QColor(238, 192, 160)},
                                               {Credited, QColor(53, 188, 203)},
                                               {Failed, QColor(213, 105, 95)},
                                               {Frozen, Qt::white}};
    // Here PayingOut has its own entry, so the default colour is for a missing or unknown status
    // alone.
    return colours.value(record.status.value_or(0), QColor(152, 255, 96));
}

Roles<Withdrawal> withdrawalRoles()
{
    const auto title = [](const Withdrawal &record) -> QString {
        return record.type ? AccountType::name(record.type) + " 提现" : QString();
    };
    const auto amount = [](const Withdrawal &record) {
        // The unit depends on the type as well, so without a type the bare amount is shown.
        return labelled("提现金额：", record.amount,
                        record.type ? AccountType::unit(record.type) : QString());
    };
    const auto failure = [](const Withdrawal &record) {
        // Blank for a failed record too when the service gives no reason.
        return record.status == Failed ? labelled("失败原因：", record.fail) : QString();
    };
    return {{"title", title},
            {"amount", amount},
            {"lines", linesOf},
            {"failure", failure},
            {"status", statusOf},
            {"statusColor", colourOf},
            {"failed", [](const Withdrawal &record) { return record.status == Failed; }}};
}

} // namespace

QVX_WithDrawHisController::QVX_WithDrawHisController(Context &context)
    : RecordsController(context, "Payments/WithdrawalHistoryPage")
{
    // The reader is passed explicitly to replace the default fromJson, so that the strict field
    // rules above apply.
    setList(withdrawalPaging(FindPageApi::WithDrawRecs), withdrawalRoles(), readWithdrawal);
}

} // namespace fenniq
