#pragma once

#include "features/payments/TransactionController.h"

namespace fenniq {

/// The exchange centre. Its one button first looks a code up, and then redeems the code that it showed.
class QVX_ExchangeController : public fenniq::TransactionController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    /// Changing it returns to the look-up.
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY changed)
    Q_PROPERTY(QString cardCode READ cardCode NOTIFY changed)
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY changed)
    Q_PROPERTY(bool redeemed READ isRedeemed NOTIFY changed)

public:
    explicit QVX_ExchangeController(Context &context);

    QString code() const { return m_code; }
    void setCode(const QString &code);
    bool hasCard() const { return m_card.isObject(); }
    QString cardCode() const { return fromJson<QString>(m_card["code"]).value_or(QString()); }
    QString cardTitle() const { return fromJson<QString>(m_card["title"]).value_or(QString()); }
    bool isRedeemed() const;

    Q_INVOKABLE void commitAction();

signals:
    void changed();

private:
    void requestCodeInfo();
    void requestExchange();
    /// Shows the answer's record, or else its refusal. True for a record.
    bool showCard(const Answer &answer);

    QString m_code;
    QJsonValue m_card;
};

} // namespace fenniq
