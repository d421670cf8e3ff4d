/*
 * Holds the level centre's record and works out what the page shows from it at each read. Three
 * private getters give the missing numbers a default, so the properties have values even before
 * the first answer. The record is replaced in one piece, and one signal therefore covers
 * everything read from it. Avatar and name come from the user record instead and are constant for
 * the page.
 */
#pragma once

#include "service/models/CreatorModels.h"
#include "ui/lists/ListModel.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The user's creator level and the rules of all levels. One who is no creator yet applies here.
class QVX_LvlCenterController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString avatar READ avatar CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool creator READ isCreator NOTIFY changed)
    Q_PROPERTY(QString badge READ badge NOTIFY changed)
    Q_PROPERTY(QString levelText READ levelText NOTIFY changed)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY changed)
    Q_PROPERTY(QString worksText READ worksText NOTIFY changed)
    /// The share of the required works that an applicant has published.
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString ruleText READ ruleText NOTIFY changed)
    Q_PROPERTY(fenniq::ListModelBase *rules READ rules CONSTANT)

public:
    explicit QVX_LvlCenterController(Context &context);

    QString avatar() const { return services().userModel.user().avatar.value_or(QString()); }
    QString name() const { return services().userModel.user().nick.value_or("你的名字"); }
    // A missing level reads as 0, so the user counts as an applicant until a record with level 1
    // or higher has arrived.
    bool isCreator() const { return level() >= 1; }
    QString badge() const { return isCreator() ? QString("creator_level%1.png").arg(level()) : QString(); }
    QString levelText() const { return QString("创作者等级 LV%1").arg(level()); }
    QString incomeText() const { return QString("作品总收益 %1").arg(m_centre.total_income.value_or(0)); }
    QString worksText() const;
    // 3 works out of 5 give 0.6. A requirement of 0 gives 1, which avoids the division. The value
    // isn't capped: 7 out of 5 give 1.4.
    double progress() const { return required() > 0 ? double(published()) / double(required()) : 1; }
    QString ruleText() const { return m_centre.rule_text.value_or(QString()); }
    ListModelBase *rules() { return &m_rules; }

    Q_INVOKABLE void applyAction();

signals:
    void changed();

private:
    void viewDidLoad() override { loadLevelCenter(); }
    void loadLevelCenter();
    qint64 level() const { return m_centre.level.value_or(0); }
    qint64 published() const { return m_centre.published_video.value_or(0); }
    // With an empty record 0 of 5 works are done, so `applyAction` leads to the upload page and
    // sends no application.
    qint64 required() const { return m_centre.require_video.value_or(5); }

    // Empty until `loadLevelCenter` gets a usable answer.
    LvlCenter m_centre;
    ListModel<LvlRule> m_rules;
    // Lets `applyAction` see whether an application is still under way.
    RequestHandle m_application;
};

} // namespace fenniq
