#pragma once

#include "features/payments/records/RecordsController.h"

namespace fenniq {

/// The user's transfers of commission into coins.
class QVX_CoinHisController : public fenniq::RecordsController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")

public:
    explicit QVX_CoinHisController(Context &context);

    Q_INVOKABLE void kefuClick() { openCustomerService("TransferCoinDetail"); }
};

} // namespace fenniq
