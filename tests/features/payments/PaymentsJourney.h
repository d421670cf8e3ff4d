#pragma once

#include "demo-service/endpoints/Withdrawals.h"
#include "support/journey/Journey.h"

namespace fenniq::test {

class PaymentsJourney : public Journey {
protected:
    using Fault = demo::Fault;
    using PayoutAccount = demo::PayoutAccount;

    /// What the last request to `path` said.
    QJsonObject sent(const QString &path) const
    {
        const auto requests = service.requests(path);
        return requests.isEmpty() ? QJsonObject() : requests.last().parameters;
    }

    /// Gives the signed-in user a bank card and an Alipay account, which the service lists in this order.
    void addAccounts()
    {
        const auto world = service.world();
        world->state<demo::Payouts>().books[world->me().code].accounts = {
            {7, PayoutAccount::BankCard, "6200000000001234", "示例银行", "林小满"},
            {8, PayoutAccount::Alipay, "demo-5678", "", "林小满"}};
    }
};

} // namespace fenniq::test
