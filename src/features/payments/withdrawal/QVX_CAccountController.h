#pragma once

#include "features/payments/TransactionController.h"
#include "features/payments/withdrawal/WithdrawWay.h"

namespace fenniq {

/// The form that adds a USDT address, a bank card or an Alipay account. The service judges what was typed.
class QVX_CAccountController : public fenniq::TransactionController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the ways page")
    Q_PROPERTY(Kind kind READ kind NOTIFY formChanged)
    Q_PROPERTY(QStringList networks READ networks NOTIFY networksChanged)
    Q_PROPERTY(QString network MEMBER m_network NOTIFY formChanged)
    Q_PROPERTY(QString username MEMBER m_username NOTIFY formChanged)
    Q_PROPERTY(QString bank MEMBER m_bank NOTIFY formChanged)
    Q_PROPERTY(QString account MEMBER m_account NOTIFY formChanged)

public:
    enum Kind { Usdt = AccountType::Usdt, BankCard = AccountType::BankCard, Alipay = AccountType::Alipay };
    Q_ENUM(Kind)

    explicit QVX_CAccountController(Context &context);

    Kind kind() const { return m_kind; }
    QStringList networks() const { return m_networks; }

    /// Another kind starts with empty fields.
    Q_INVOKABLE void chooseKind(Kind kind);
    Q_INVOKABLE void scan();
    Q_INVOKABLE void save();

signals:
    void formChanged();
    void networksChanged();
    /// Comes just after the page has closed.
    void saved();

private:
    void viewDidLoad() override { loadUSDTCates(); }
    void loadUSDTCates();
    void reloadNets(const QStringList &names);

    Kind m_kind = Usdt;
    QStringList m_networks;
    QString m_network;
    QString m_username;
    QString m_bank;
    QString m_account;
};

} // namespace fenniq
