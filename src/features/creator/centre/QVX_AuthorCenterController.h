/*
 * Declares the creator centre's page as QML sees it: properties to read, lists to show and actions
 * to call. The user's name and picture come from the shared user model, the rest from the centre's
 * own answer, and one signal announces changes to both. The rankings have no signal here, since
 * their models report their own rows.
 */
#pragma once

#include "service/models/CreatorModels.h"
#include "ui/lists/ListModel.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// "创作中心": the creator's level and works, tips, and the rankings.
class QVX_AuthorCenterController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString avatar READ avatar NOTIFY changed)
    Q_PROPERTY(QString nick READ nick NOTIFY changed)
    /// Empty below level 1.
    Q_PROPERTY(QString levelText READ levelText NOTIFY changed)
    Q_PROPERTY(QString creatorsText READ creatorsText NOTIFY changed)
    /// On shelf, under review and removed; empty until the service has answered.
    Q_PROPERTY(QStringList counts READ counts NOTIFY changed)
    Q_PROPERTY(fenniq::ListModelBase *topWeek READ topWeek CONSTANT)
    Q_PROPERTY(fenniq::ListModelBase *topAll READ topAll CONSTANT)

public:
    // QML names a tip by these values. `skipPage` has a case for each, so a new value needs one
    // there as well.
    enum Tip { Editing, Tools, Earning, Quality };
    Q_ENUM(Tip)

    explicit QVX_AuthorCenterController(Context &context);

    // Read from the user model on each call, so that it can show before the centre's answer
    // arrives and follows later changes to the user.
    QString avatar() const { return services().userModel.user().avatar.value_or(QString()); }
    QString nick() const { return services().userModel.user().nick.value_or(QString()); }
    QString levelText() const;
    QString creatorsText() const;
    QStringList counts() const;
    // The pointer stays the same for the life of the page, which is why the property can be
    // CONSTANT; only the rows behind it change.
    ListModelBase *topWeek() { return &m_topWeek; }
    ListModelBase *topAll() { return &m_topAll; }

    Q_INVOKABLE void goUp() { navigator().present(route::UploadSelection{}); }
    Q_INVOKABLE void shenqing() { navigator().push(route::LevelCentre{}); }
    /// Opens the works behind one of the `counts`.
    Q_INVOKABLE void lvlSkip(int count);
    Q_INVOKABLE void skipPage(fenniq::QVX_AuthorCenterController::Tip tip);

signals:
    // Sent when the user's record changes and when an answer has been stored.
    void changed();

private:
    void viewDidLoad() override;
    void viewWillAppear() override;

    void fillCenterInfo(const CenterInfo &info);

    // Empty until an answer is accepted, which keeps "not known yet" apart from counts that are 0.
    std::optional<CenterInfo> m_info;
    ListModel<T5RankInfo> m_topWeek;
    ListModel<T5RankInfo> m_topAll;
};

} // namespace fenniq
