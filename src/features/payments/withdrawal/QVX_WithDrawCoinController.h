#pragma once

#include "features/payments/TransactionController.h"

namespace fenniq {

/// Turns commission into coins. Every amount here is in coins.
class QVX_WithDrawCoinController : public fenniq::TransactionController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the ways page")
    Q_PROPERTY(QString amount MEMBER m_amount NOTIFY amountChanged)
    Q_PROPERTY(QString available READ available CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)

public:
    /// `coins` is what the commission is worth, and `lowCoin` the least that one transfer may take.
    QVX_WithDrawCoinController(Context &context, double coins, double lowCoin);

    QString available() const;
    QString placeholder() const;

    Q_INVOKABLE void allDraw();
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void coinJLClick();

signals:
    void amountChanged();

private:
    void setAmount(const QString &amount);

    const double m_coins;
    const double m_lowCoin;
    QString m_amount;
};

} // namespace fenniq
