#pragma once

#include "ui/lists/PagedList.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The users whom the user follows. Following and leaving them happens on their own pages.
class QVX_MyFollowController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::PagedListBase *users READ users CONSTANT)

public:
    explicit QVX_MyFollowController(Context &context);

    PagedListBase *users() { return &m_users; }

    Q_INVOKABLE void openAuthor(int row);

private:
    struct FollowedUser {
        std::optional<QString> user_code;
        std::optional<QString> nick;
        std::optional<QString> avatar;
        QString video_count;

        FENNIQ_FIELDS(user_code, nick, avatar, video_count)
    };

    static std::optional<FollowedUser> readFollowedUser(const QJsonValue &record);
    void viewDidLoad() override { m_users.refresh(); }

    PagedList<FollowedUser> m_users;
};

} // namespace fenniq
