#pragma once

#include "features/promotion/share/QVX_InviteRecsAlert.h"

namespace fenniq {

/// The share page: a poster with the user's invite code and the QR code of the share address.
class QVX_ShareProfitController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")

public:
    explicit QVX_ShareProfitController(Context &context)
        : QVX_BaseViewController(context, "Promotion/SharePage")
    {
    }

    /// Shows the invite records.
    Q_INVOKABLE void jilu() { navigator().popup<QVX_InviteRecsAlert>(); }
};

} // namespace fenniq
