#pragma once

#include "features/payments/records/ChangeListController.h"
#include "ui/paging/VCPageController.h"

namespace fenniq {

/// The bills: the changes of the coin balance beside those of the cash balance.
class QVX_BillListController : public fenniq::VCPageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")

public:
    explicit QVX_BillListController(Context &context)
        : VCPageController(context, "Payments/BillsPage")
    {
        addPage<ChangeListController>("金币明细", Currency{1, "金币", "还没有金币相关记录！"});
        addPage<ChangeListController>("现金明细", Currency{2, "元", "还没有现金记录！"});
    }
};

} // namespace fenniq
