#pragma once

#include "features/payments/records/OrderListController.h"
#include "ui/paging/VCPageController.h"

namespace fenniq {

/// The purchase records. They open on the VIP orders, whatever was bought last.
class QVX_ChargeRecsController : public fenniq::VCPageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")

public:
    explicit QVX_ChargeRecsController(Context &context)
        : VCPageController(context, "Payments/PurchaseRecordsPage")
    {
        addPage<OrderListController>("会员", OrderListController::Kind::Vip);
        addPage<OrderListController>("金币", OrderListController::Kind::Coins);
    }
};

} // namespace fenniq
