#pragma once

#include "features/payments/records/RecordsController.h"

namespace fenniq {

struct Currency {
    qint64 currency_type;
    QString unit;
    QString emptyText;
};

/// The changes of one balance, inside the bills.
class ChangeListController : public fenniq::RecordsController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the bills")
    Q_PROPERTY(QString emptyText MEMBER m_emptyText CONSTANT)

public:
    ChangeListController(Context &context, const Currency &currency);

private:
    QString m_emptyText;
};

} // namespace fenniq
