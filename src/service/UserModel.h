#pragma once

#include "service/models/UserModels.h"

#include <QObject>

namespace fenniq {

/// Who is signed in. Pages follow changes through `Session::userInfoChanged`, or the signal here.
class UserModel final : public QObject {
    Q_OBJECT

public:
    /// Absent until the first user record has arrived.
    const std::optional<UserInfoModel> &userInfo() const { return m_userInfo; }

    /// The user's record, or one without values when none has arrived.
    UserInfoModel user() const { return m_userInfo.value_or(UserInfoModel()); }

    void setUserInfo(UserInfoModel userInfo)
    {
        m_userInfo = std::move(userInfo);
        emit userInfoChanged();
    }

    /// Changes the record in place, if there is one: `edit([](UserInfoModel &user) { ++user.comment_used;
    /// })`.
    template <typename Change>
    void edit(Change change)
    {
        if (!m_userInfo)
            return;
        change(*m_userInfo);
        emit userInfoChanged();
    }

    /// The token of this run's session, as last registered or refreshed.
    std::optional<QString> api_token;

signals:
    void userInfoChanged();

private:
    std::optional<UserInfoModel> m_userInfo;
};

} // namespace fenniq
