#pragma once

#include "features/promotion/PromotionBanner.h"
#include "features/promotion/PromotionController.h"
#include "features/promotion/PromotionModels.h"

namespace fenniq {

/// The discover page: what promotion has earned, the ways on from there, and the commission rates.
class QVX_CommissionController : public fenniq::PromotionController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::PromotionBanner *banner READ banner CONSTANT)
    Q_PROPERTY(QString sumEarn READ sumEarn NOTIFY changed)
    Q_PROPERTY(QString balance READ balance NOTIFY changed)
    Q_PROPERTY(QString invited READ invited NOTIFY changed)
    /// The headings of the turnover bands.
    Q_PROPERTY(QStringList bands READ bands CONSTANT)
    /// For each agent level its "title", and as "cells" its rate in each band.
    Q_PROPERTY(QVariantList rates READ rates CONSTANT)

public:
    explicit QVX_CommissionController(Context &context);

    PromotionBanner *banner() { return &m_banner; }
    QString sumEarn() const { return amountText(m_model.total_perf, "元"); }
    QString balance() const { return amountText(m_model.balance, "元"); }
    QString invited() const { return amountText(m_model.invite_people, "人"); }
    static QStringList bands();
    static QVariantList rates();

    Q_INVOKABLE void goDele();
    Q_INVOKABLE void tixian() { navigator().push(route::Withdrawal{}); }
    Q_INVOKABLE void goShareVC() { navigator().push(route::ShareProfit{}); }
    Q_INVOKABLE void alertRec();

signals:
    void changed();

private:
    void fillData(const QJsonObject &record) override;

    FindPageModel m_model;
    PromotionBanner m_banner;
};

} // namespace fenniq
