#pragma once

#include "features/promotion/PromotionController.h"
#include "ui/lists/ListModel.h"

namespace fenniq {

/// A line of the week's earnings ranking.
struct RankedAgent {
    std::optional<QString> agent_name;
    std::optional<QString> avatar;
    std::optional<qint64> perf_total;
};

/// The user's standing as an agent, what each level of invitees has brought in, and the best agents.
class QVX_DeleDetailController : public fenniq::PromotionController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    /// From 1 to 5.
    Q_PROPERTY(int level MEMBER m_level NOTIFY changed)
    Q_PROPERTY(QString total MEMBER m_total NOTIFY changed)
    Q_PROPERTY(QString rate MEMBER m_rate NOTIFY changed)
    /// In yuan, from the first level on.
    Q_PROPERTY(QStringList contributions MEMBER m_contributions NOTIFY changed)
    Q_PROPERTY(fenniq::ListModelBase *ranking READ ranking CONSTANT)

public:
    explicit QVX_DeleDetailController(Context &context);

    ListModelBase *ranking() { return &m_ranking; }

    Q_INVOKABLE void gomonyWay() { navigator().push(route::Discover{}); }

signals:
    void changed();

private:
    void fillData(const QJsonObject &record) override;

    int m_level = 1;
    QString m_total = "0元";
    QString m_rate = "--"; ///< Any figure here would be taken for the user's own.
    QStringList m_contributions = QStringList(4, "0.00");
    ListModel<RankedAgent> m_ranking;
};

} // namespace fenniq
