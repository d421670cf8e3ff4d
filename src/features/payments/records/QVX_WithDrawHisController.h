#pragma once

#include "features/payments/records/RecordsController.h"

namespace fenniq {

/// The user's withdrawals and how each fared.
class QVX_WithDrawHisController : public fenniq::RecordsController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")

public:
    explicit QVX_WithDrawHisController(Context &context);

private:
    // Every appearance asks for the first page again.
    void viewDidLoad() override {}
    void viewWillAppear() override { records()->refresh(); }
};

} // namespace fenniq
