#pragma once

#include "features/payments/TransactionController.h"
#include "features/payments/withdrawal/WithdrawInfo.h"

namespace fenniq {

/// The withdrawal page. Its texts and its request both come from the one chosen way.
class QVX_TixiController : public fenniq::TransactionController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString amount MEMBER m_amount NOTIFY amountChanged)
    Q_PROPERTY(QStringList notices READ notices NOTIFY formChanged)
    Q_PROPERTY(QString available READ available NOTIFY formChanged)
    /// Empty while there is no way.
    Q_PROPERTY(QString wayTitle READ wayTitle NOTIFY formChanged)
    Q_PROPERTY(QString wayIcon READ wayIcon NOTIFY formChanged)
    Q_PROPERTY(QString currencySign READ currencySign NOTIFY formChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY formChanged)
    Q_PROPERTY(QString rules READ rules NOTIFY formChanged)

public:
    explicit QVX_TixiController(Context &context);

    QStringList notices() const { return m_info->figures().user_withdraw_list; }
    QString available() const;
    QString wayTitle() const;
    QString wayIcon() const { return m_nowWay ? AccountType::icon(m_nowWay->type) : "wayNone"; }
    QString currencySign() const { return isUsdt() ? m_usdtSign : "¥"; }
    QString placeholder() const;
    QString rules() const;

    Q_INVOKABLE void allDraw();
    Q_INVOKABLE void submitWithdraw();
    Q_INVOKABLE void addTXWay();
    Q_INVOKABLE void showHistory();
    Q_INVOKABLE void showBills();

signals:
    void amountChanged();
    void formChanged();

private:
    void viewWillAppear() override;
    void loadWithdrawInfo();
    /// Chooses the way with that id, or else the first, or else none.
    void applyWay(std::optional<qint64> id);
    /// Chooses the way with the chosen account, or else the first, or else none.
    void keepAccount();
    void choose(QList<WithdrawWay>::const_iterator way);
    std::optional<qint64> wayId() const { return m_nowWay ? m_nowWay->id : std::nullopt; }
    bool isUsdt() const { return m_nowWay && m_nowWay->type == AccountType::Usdt; }
    QString minimumText() const;
    void setAmount(const QString &amount);

    const std::shared_ptr<WithdrawInfo> m_info;
    std::optional<WithdrawWay> m_nowWay;
    QString m_amount;
    QString m_usdtSign; ///< "U" for a way that a load chose, "$" for one that the user picked.
};

} // namespace fenniq
