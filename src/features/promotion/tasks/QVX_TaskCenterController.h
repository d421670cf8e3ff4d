#pragma once

#include "features/promotion/PromotionBanner.h"
#include "features/promotion/PromotionController.h"
#include "features/promotion/PromotionModels.h"
#include "ui/lists/ListModel.h"

namespace fenniq {

/// The daily sign-in and the list of tasks.
class QVX_TaskCenterController : public fenniq::PromotionController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::PromotionBanner *banner READ banner CONSTANT)
    Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY changed)
    /// The days of the current run, from 0 to 7.
    Q_PROPERTY(int days READ days NOTIFY changed)
    /// The seventh day's gift is gone on the seventh day, and only then.
    Q_PROPERTY(bool fullWeek READ isFullWeek NOTIFY changed)
    Q_PROPERTY(QString reward READ reward NOTIFY changed)
    /// Whether a picture and a heading stand above the tasks.
    Q_PROPERTY(bool hasAd READ hasAd NOTIFY changed)
    /// Its picture, or none where the "cover" is no text.
    Q_PROPERTY(QStringList adCovers READ adCovers NOTIFY changed)
    Q_PROPERTY(fenniq::ListModelBase *tasks READ tasks CONSTANT)

public:
    explicit QVX_TaskCenterController(Context &context);

    PromotionBanner *banner() { return &m_banner; }
    bool isSignedIn() const { return m_model.is_sign; }
    int days() const { return int(std::clamp<qint64>(m_model.last_count.value_or(0), 0, 7)); }
    bool isFullWeek() const { return m_model.last_count == 7; }
    QString reward() const { return "观影+" + m_reward; }
    bool hasAd() const { return m_model.ad.has_value(); }
    QStringList adCovers() const;
    ListModelBase *tasks() { return &m_tasks; }

    /// Signs in for today.
    Q_INVOKABLE void qiandao();
    /// Follows the picture above the tasks.
    Q_INVOKABLE void openTaskLink();
    /// Follows the task in that row.
    Q_INVOKABLE void renwuAction(int row);

signals:
    void changed();

private:
    void fillData(const QJsonObject &record) override;
    /// The title of the task's button; empty for no button.
    QString actionOf(const FindTaskModel &task) const;

    FindPageModel m_model;
    QString m_reward = "1";
    bool m_signingIn = false;
    PromotionBanner m_banner;
    ListModel<FindTaskModel> m_tasks;
};

} // namespace fenniq
