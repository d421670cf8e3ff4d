#pragma once

#include "service/models/PaymentModels.h"
#include "ui/lists/PagedList.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The coin wallet: the balance, above the packages for sale.
class QVX_MyWalletControlller : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString balance READ balance NOTIFY balanceChanged)
    Q_PROPERTY(fenniq::PagedListBase *payItems READ payItems CONSTANT)
    /// -1 for none.
    Q_PROPERTY(int selectedRow MEMBER m_selectedRow NOTIFY selectedRowChanged)

public:
    explicit QVX_MyWalletControlller(Context &context);

    QString balance() const;
    PagedListBase *payItems() { return &m_payItems; }

    /// Selects a package and offers it for payment; a tap on the selected one only clears the selection.
    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void jlClick();

signals:
    void balanceChanged();
    void selectedRowChanged();

private:
    void viewDidLoad() override { m_payItems.refresh(); }

    PagedList<CoinItemModel> m_payItems;
    int m_selectedRow = -1;
};

} // namespace fenniq
