#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// A page that shows one record of the promotion programme.
class PromotionController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY loadingChanged)

public:
    PromotionController(Context &context, const QString &view, Request record);

    /// Asks for the record, and voids an earlier request. A failure leaves the page as it is.
    Q_INVOKABLE void load();

signals:
    void loadingChanged();

protected:
    void viewDidLoad() override { load(); }
    virtual void fillData(const QJsonObject &record) = 0;

    /// Whether the service agreed. The user is told of a refusal, but not of a failed transfer.
    bool confirm(const Answer &answer) const;

private:
    void setLoading(bool loading);

    const Request m_record;
    RequestHandle m_request;
    bool m_loading = false;
};

/// An amount followed by its unit; an absent one counts as 0.
inline QString amountText(std::optional<qint64> amount, const QString &unit)
{
    return QString::number(amount.value_or(0)) + unit;
}

} // namespace fenniq
