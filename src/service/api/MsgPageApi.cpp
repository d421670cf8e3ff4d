/*
 * Builds the read requests for the message lists and the chat history and returns them unsent;
 * most are paged by number.
 */
#include "service/api/MsgPageApi.h"

namespace fenniq::MsgPageApi {

// Pages by date instead of by number, so the caller carries a date over from one request to the
// next.
Request SysNotiList(const QString &previous_date)
{
    return Request::read("/app/api/message/sys/pages", {{"previous_date", previous_date}});
}

Request FansList(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/message/followed/pages", {{"page", page}, {"page_size", page_size}});
}

Request ZansList(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/message/liked/pages", {{"page", page}, {"page_size", page_size}});
}

Request MyComments(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/message/commented/pages", {{"page", page}, {"page_size", page_size}});
}

Request ChatList(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/message/private/chat/lists", {{"page", page}, {"page_size", page_size}});
}

// Takes no page, so the caller cannot ask for a part of the history.
Request HisMsgs(const QString &receive_uid, const QString &chat_type)
{
    return Request::read("/app/api/log/user/record",
                         {{"receive_uid", receive_uid}, {"chat_type", chat_type}});
}

} // namespace fenniq::MsgPageApi
