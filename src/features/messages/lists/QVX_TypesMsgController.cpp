/*
 * Serves three pages with one class. Each Type constant brings the title, the request and the
 * function that words a row, and the constructor plugs them into one list. The records share one
 * model, so avatar, name, time and the tap work alike for all three.
 */
#include "features/messages/lists/QVX_TypesMsgController.h"

#include "core/Formats.h"
#include "service/api/MsgPageApi.h"

namespace fenniq {
namespace {

QString commentText(const MsgUserModel &user)
{
    // A comment without module_info, or whose module_info has no title, leaves just the prefix.
    return "评论你的视频：" + user.module_info.value_or(PLInfo()).title.value_or(QString());
}

} // namespace

using Type = QVX_TypesMsgController::Type;

// The lambda captures nothing, which lets it convert to the plain function pointer that Type
// holds.
const Type QVX_TypesMsgController::kFans{"粉丝", MsgPageApi::FansList,
                                         [](const MsgUserModel &) { return QString("关注了你"); }};
const Type QVX_TypesMsgController::kLikes{"赞", MsgPageApi::ZansList,
                                          [](const MsgUserModel &) { return QString("赞了你的视频"); }};
const Type QVX_TypesMsgController::kComments{"评论", MsgPageApi::MyComments, commentText};

// `type` is read during construction only: its title becomes a QString and its function pointers
// are copied.
QVX_TypesMsgController::QVX_TypesMsgController(Context &context, const Type &type)
    : PeopleListController(context, type.title)
    , m_msgArr(context, type.request, Paging::Shape::Member,
               {{"avatar", &MsgUserModel::avatar},
                {"typeName", &MsgUserModel::nick},
                {"desc", type.describe},
                {"time",
                 [](const MsgUserModel &user) { return relativeTimeText(user.date.value_or(QString())); }}})
{
}

void QVX_TypesMsgController::openRow(int row)
{
    // The route gets just the code, nick and avatar that the row knows, each of which may be
    // unset.
    if (const MsgUserModel *user = m_msgArr.at(row))
        navigator().push(
            route::Author{.simuser = {.code = user->code, .nick = user->nick, .avatar = user->avatar}});
}

} // namespace fenniq
