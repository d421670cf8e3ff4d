#include "features/payments/records/QVX_WithDrawHisController.h"

#include "features/payments/withdrawal/WithdrawWay.h"
#include "service/api/FindPageApi.h"

namespace fenniq {
namespace {

enum WithdrawalStatus { PayingOut = 1, Credited, Failed, Frozen };

struct Withdrawal {
    std::optional<qint64> type;
    std::optional<QString> username;
    std::optional<QString> account;
    std::optional<QString> bank;
    QString amount = "0";
    std::optional<QString> created_at;
    std::optional<QString> order_number;
    std::optional<QString> fail;
    qint64 status = PayingOut;

    FENNIQ_FIELDS(type, username, account, bank, amount, created_at, order_number, fail, status)
};

QStringList accountLines(const Withdrawal &record)
{
    if (!record.type)
        return {};
    if (record.type == AccountType::Usdt)
        return {labelled("钱包名称：", record.bank), labelled("钱包地址：", record.account)};
    if (record.type == AccountType::BankCard)
        return {labelled("持卡人姓名：", record.username), labelled("银行卡开户行：", record.bank)};
    return {labelled("账户姓名：", record.username), labelled("支付宝账号：", record.account)};
}

QStringList linesOf(const Withdrawal &record)
{
    QStringList lines = accountLines(record);
    lines << labelled("提现时间：", record.created_at) << labelled("订单号：", record.order_number);
    lines.removeAll(QString());
    return lines;
}

QString statusOf(const Withdrawal &record)
{
    static const QHash<qint64, QString> texts{{Credited, "已到账"}, {Failed, "失败"}, {Frozen, "冻结"}};
    return texts.value(record.status, "打款中");
}

QString toneOf(const Withdrawal &record)
{
    static const QHash<qint64, QString> tones{{Credited, "good"}, {Failed, "bad"}, {Frozen, "plain"}};
    return tones.value(record.status, "waiting");
}

Roles<Withdrawal> withdrawalRoles()
{
    const auto title = [](const Withdrawal &record) -> QString {
        return record.type ? AccountType::name(record.type) + " 提现" : QString();
    };
    const auto amount = [](const Withdrawal &record) {
        return labelled("提现金额：", record.amount,
                        record.type ? AccountType::unit(record.type) : QString());
    };
    const auto failure = [](const Withdrawal &record) {
        return record.status == Failed ? labelled("失败原因：", record.fail) : QString();
    };
    return {{"title", title},     {"amount", amount},   {"lines", linesOf},
            {"failure", failure}, {"status", statusOf}, {"tone", toneOf}};
}

} // namespace

QVX_WithDrawHisController::QVX_WithDrawHisController(Context &context)
    : RecordsController(context, "Payments/WithdrawalHistoryPage")
{
    setList(withdrawalPaging(FindPageApi::WithDrawRecs), withdrawalRoles());
}

} // namespace fenniq
