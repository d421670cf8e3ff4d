#pragma once

#include "features/payments/records/RecordsController.h"

namespace fenniq {

/// The user's VIP orders or coin orders, inside the purchase records.
class OrderListController : public fenniq::RecordsController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the purchase records")

public:
    enum class Kind { Vip, Coins };

    OrderListController(Context &context, Kind kind);

    Q_INVOKABLE void copyAction(const QString &orderNumber);
    Q_INVOKABLE void kefuAction() { openCustomerService("ChargeRecord"); }

private:
    void viewWillAppear() override { records()->loadIfEmpty(); }
};

} // namespace fenniq
