#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The base of the pages that show the user's profile and send changes to it.
class ProfileController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString avatar READ avatar NOTIFY userChanged)

public:
    ProfileController(Context &context, const QString &view);

    QString avatar() const { return user().avatar.value_or(QString()); }

signals:
    void userChanged();

protected:
    /// What is not named stays as it is.
    struct Change {
        std::optional<QString> nick = {};
        std::optional<qint64> gender = {};
        QString avatar = {};
        QString liveCode = {};
    };

    UserInfoModel user() const { return services().userModel.user(); }

    /// Sends the change, unless another is under way. Once the service has accepted it, it is stored and the
    /// app returns to the tabs. `done` gets every answer.
    void updateProfile(const Change &change, const Completion &done = {});

private:
    RequestHandle m_update;
};

} // namespace fenniq
