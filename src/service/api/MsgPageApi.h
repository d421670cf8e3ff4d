#pragma once

#include "service/Request.h"

/// The message centre's lists and the chat history.
namespace fenniq::MsgPageApi {

Request SysNotiList(const QString &previous_date);
Request FansList(qint64 page, qint64 page_size);
Request ZansList(qint64 page, qint64 page_size);
Request MyComments(qint64 page, qint64 page_size);
Request ChatList(qint64 page, qint64 page_size);
Request HisMsgs(const QString &receive_uid, const QString &chat_type);

} // namespace fenniq::MsgPageApi
