#pragma once

#include "features/payments/withdrawal/WithdrawInfo.h"
#include "ui/lists/ListModel.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The user's withdrawal accounts, to pick, delete or add to, and the way into the wallet instead.
class QVX_TixianWayController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the withdrawal page")
    Q_PROPERTY(fenniq::ListModelBase *waysArr READ waysArr CONSTANT)
    /// The row marked as picked, or -1: none, until the user picks one.
    Q_PROPERTY(int selRow READ selRow NOTIFY selRowChanged)

public:
    QVX_TixianWayController(Context &context, std::shared_ptr<WithdrawInfo> info);

    ListModelBase *waysArr() { return &m_waysArr; }
    int selRow() const { return m_selRow; }

    Q_INVOKABLE void pick(int row);
    Q_INVOKABLE void deleteWay(int row);
    Q_INVOKABLE void addAccount();
    Q_INVOKABLE void goWallet();

signals:
    void picked(std::optional<qint64> id);
    void selRowChanged();

private:
    void viewWillAppear() override { m_info->load(); }

    const std::shared_ptr<WithdrawInfo> m_info;
    ListModel<WithdrawWay> m_waysArr;
    int m_selRow = -1;
};

} // namespace fenniq
