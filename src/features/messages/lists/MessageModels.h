#pragma once

#include "service/models/Mapper.h"

namespace fenniq {

/// One system notice.
struct SysNotiModel {
    std::optional<QString> subject;
    std::optional<QString> struct_type;
    std::optional<QString> receive_uid;
    std::optional<QString> receive_type;
    std::optional<QString> sys_msg_uid;
    std::optional<QJsonObject> content; ///< Its "text" is the notice.
    std::optional<QString> created_at;
    std::optional<QString> updated_at;
    std::optional<QString> read_at;
    std::optional<QString> msg_id;

    FENNIQ_FIELDS(subject, struct_type, receive_uid, receive_type, sys_msg_uid, content, created_at,
                  updated_at, read_at, msg_id)
};

/// A video that somebody liked.
struct ZanVideo {
    std::optional<qint64> id;
    std::optional<QString> title;
    std::optional<QString> cover;
    std::optional<QString> uid;

    FENNIQ_FIELDS(id, title, cover, uid)
};

/// What somebody commented on.
struct PLInfo {
    std::optional<QString> module;
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> cover;
    std::optional<QString> uid;

    FENNIQ_FIELDS(module, id, title, cover, uid)
};

/// Somebody who followed the user, or liked or commented on one of the user's videos.
struct MsgUserModel {
    std::optional<QString> code;
    std::optional<QString> nick;
    std::optional<QString> avatar;
    std::optional<QString> date;
    std::optional<ZanVideo> video;
    std::optional<PLInfo> module_info;

    FENNIQ_FIELDS(code, nick, avatar, date, video, module_info)
};

/// A conversation, with the peer's last message.
struct ChatUserInfo {
    std::optional<QString> msg_type;
    std::optional<QString> from_uid;
    std::optional<QString> from_nick;
    std::optional<QString> from_avatar;
    std::optional<QString> message; ///< JSON text.
    std::optional<QString> created_at;

    FENNIQ_FIELDS(msg_type, from_uid, from_nick, from_avatar, message, created_at)
};

} // namespace fenniq
