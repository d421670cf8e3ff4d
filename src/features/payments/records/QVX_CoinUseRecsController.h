#pragma once

#include "features/payments/records/RecordsController.h"

namespace fenniq {

/// Every change of the coin balance, with what it was for.
class QVX_CoinUseRecsController : public fenniq::RecordsController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")

public:
    explicit QVX_CoinUseRecsController(Context &context);
};

} // namespace fenniq
