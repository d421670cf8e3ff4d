/*
 * Holds the state of the activity page, which one request fills through fillData(), while the
 * invited users load page by page in a list of their own.
 */
#pragma once

#include "features/promotion/InviteList.h"
#include "features/promotion/PromotionBanner.h"
#include "features/promotion/PromotionModels.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The time-limited activity: its tasks, and the users invited while it lasts.
class QVX_TempActsController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    Q_PROPERTY(bool showsHeader MEMBER m_showsHeader NOTIFY changed)
    Q_PROPERTY(fenniq::PromotionBanner *banner READ banner CONSTANT)
    Q_PROPERTY(QString daysLeft MEMBER m_daysLeft NOTIFY changed)
    Q_PROPERTY(fenniq::ListModelBase *tasks READ tasks CONSTANT)
    /// The task to show first: the last that is under way.
    Q_PROPERTY(int currentTask READ currentTask NOTIFY changed)
    Q_PROPERTY(fenniq::PagedListBase *invites READ invites CONSTANT)

public:
    explicit QVX_TempActsController(Context &context);

    PromotionBanner *banner() { return &m_banner; }
    ListModelBase *tasks() { return &m_tasks; }
    // Searches from the last row back: states 2, 2, 1 give row 1. With no task under way it gives
    // row 0, and with no tasks -1.
    int currentTask() const;
    PagedListBase *invites() { return &m_invites; }

signals:
    void changed();

private:
    void viewDidLoad() override;
    // Missing days or tasks leave the old values, but the header flag and the banner are set anew
    // each time.
    void fillData(const QJsonObject &activity);

    // True from the start, and cleared by the answer even when that is a refusal.
    bool m_loading = true;
    bool m_showsHeader = true;
    QString m_daysLeft = "--";
    PromotionBanner m_banner;
    ListModel<LimitTaskModel> m_tasks;
    InviteList m_invites;
    // Taken only when empty, so repeated state changes during one load keep a single hold.
    PJProgressHUD::Hold m_inviteHud;
};

} // namespace fenniq
