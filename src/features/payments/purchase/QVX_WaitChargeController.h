#pragma once

#include "features/payments/records/QVX_ChargeRecsController.h"

namespace fenniq {

/// Stands in the app while the user pays in the browser. It never asks how the order fares: the records tell.
class QVX_WaitChargeController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")

public:
    explicit QVX_WaitChargeController(Context &context)
        : QVX_BaseViewController(context, "Payments/WaitingPage")
    {
        // The pages below judge by the user's record, which the payment has changed.
        connect(this, &QVX_BaseViewController::closed, this,
                [this] { services().session.refreshUserInfo(); });
    }

    Q_INVOKABLE void backHH() { navigator().stack()->closeAllButRoot(); }
    Q_INVOKABLE void jl() { navigator().push<QVX_ChargeRecsController>(); }
};

} // namespace fenniq
