#pragma once

#include "features/account/profile/ProfileController.h"

namespace fenniq {

/// The user's avatar, nick and gender, each with its way to change it.
class QVX_UserInfoEditController : public fenniq::ProfileController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString nick READ nick NOTIFY userChanged)
    Q_PROPERTY(QString genderText READ genderText NOTIFY userChanged)

public:
    explicit QVX_UserInfoEditController(Context &context);

    QString nick() const { return user().nick.value_or(QString()); }
    QString genderText() const;

    Q_INVOKABLE void editAvatar();
    Q_INVOKABLE void editNick();
    Q_INVOKABLE void editGender();
};

} // namespace fenniq
