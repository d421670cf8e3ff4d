/*
 * Lists the user's conversations and opens the chat with the peer of a tapped row. The base class
 * refreshes the list when the view loads, and the role functions here turn each record into what a
 * row shows.
 */
#include "features/messages/lists/QVX_MyChatsController.h"

#include "core/Formats.h"
#include "core/Text.h"
#include "service/api/MsgPageApi.h"

namespace fenniq {
namespace {

QString lastWords(const ChatUserInfo &chat)
{
    // The message is JSON inside a string, so it is parsed a second time here. With msg_type
    // "text", {"text":"hi"} gives "对你说:hi"; another type, or a "text" that is no string, is shown
    // as a picture.
    const QJsonValue text = parseJson(chat.message.value_or(QString()).toUtf8())["text"];
    return "对你说:" + (chat.msg_type == "text" && text.isString() ? text.toString() : "【图片】");
}

} // namespace

QVX_MyChatsController::QVX_MyChatsController(Context &context)
    : PeopleListController(context, "互动消息")
    , m_msgArr(context, MsgPageApi::ChatList, Paging::Shape::Array,
               {{"avatar", &ChatUserInfo::from_avatar},
                {"typeName", &ChatUserInfo::from_nick},
                {"desc", lastWords},
                {"time", [](const ChatUserInfo &chat) {
                     return relativeTimeText(chat.created_at.value_or(QString()));
                 }}})
{
}

void QVX_MyChatsController::openRow(int row)
{
    // A row without a record opens nothing. Missing fields of a record reach the route as empty
    // strings.
    if (const ChatUserInfo *chat = m_msgArr.at(row)) {
        navigator().push(route::Chat{.tagetId = chat->from_uid.value_or(QString()),
                                     .nickName = chat->from_nick.value_or(QString()),
                                     .avatar = chat->from_avatar.value_or(QString())});
    }
}

} // namespace fenniq
