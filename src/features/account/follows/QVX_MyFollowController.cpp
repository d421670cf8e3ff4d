#include "features/account/follows/QVX_MyFollowController.h"

#include "service/api/MinePageApi.h"

namespace fenniq {

/// The nick and the count are shown in any form, but the user's code and picture only as texts: a number
/// there names nobody.
std::optional<QVX_MyFollowController::FollowedUser>
QVX_MyFollowController::readFollowedUser(const QJsonValue &record)
{
    auto user = fromJson<FollowedUser>(record);
    if (user) {
        user->user_code = jsonText(record["user_code"]);
        user->avatar = jsonText(record["avatar"]);
    }
    return user;
}

QVX_MyFollowController::QVX_MyFollowController(Context &context)
    : QVX_BaseViewController(context, "Account/FollowsPage")
    , m_users(context,
              {.request =
                   [this](int page, int size) {
                       return MinePageApi::MineFollows(page, size, services().userModel.user().code);
                   },
               .pageSize = 20,
               .end = Paging::End::Never},
              {{"title", &FollowedUser::nick},
               {"cover", &FollowedUser::avatar},
               {"countText",
                [](const FollowedUser &user) { return QString("共%1个视频").arg(user.video_count); }}},
              readFollowedUser)
{
}

void QVX_MyFollowController::openAuthor(int row)
{
    if (const FollowedUser *user = m_users.at(row); user && user->user_code)
        navigator().push(
            route::Author{.simuser = {.code = user->user_code, .nick = user->nick, .avatar = user->avatar}});
}

} // namespace fenniq
