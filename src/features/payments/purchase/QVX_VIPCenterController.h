/*
 * Declares the plan page, whose pay bar is a set of read-only texts computed from one row number
 * and the loaded list. They share the signal payBarChanged, so whatever changes the row or the
 * plan behind it has to emit that signal, or the bar keeps its old texts.
 */
#pragma once

#include "service/models/PaymentModels.h"
#include "ui/lists/PagedList.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The VIP centre: one card for each plan, and a bar that buys the selected one.
class QVX_VIPCenterController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::PagedListBase *payItems READ payItems CONSTANT)
    Q_PROPERTY(int selRow MEMBER m_selRow NOTIFY payBarChanged)
    Q_PROPERTY(QString price READ price NOTIFY payBarChanged)
    Q_PROPERTY(QString period READ period NOTIFY payBarChanged)
    /// Both lines are empty unless the plan is reduced.
    Q_PROPERTY(QString coinLine READ coinLine NOTIFY payBarChanged)
    Q_PROPERTY(QString discountLine READ discountLine NOTIFY payBarChanged)

public:
    explicit QVX_VIPCenterController(Context &context);

    PagedListBase *payItems() { return &m_payItems; }
    QString price() const { return QString::number(selected().true_price.value_or(0)); }
    QString period() const;
    QString coinLine() const;
    QString discountLine() const;

    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void gozhifuClick();
    Q_INVOKABLE void jlClick();

signals:
    void payBarChanged();

private:
    void viewDidLoad() override { m_payItems.refresh(); }
    // Returns a copy, and a default plan when the row is outside the list. That lets the getters
    // run before the first answer, while the list is still empty.
    VIPItemModel selected() const { return m_payItems.items().value(m_selRow); }

    PagedList<VIPItemModel> m_payItems;
    int m_selRow = 0;
};

} // namespace fenniq
