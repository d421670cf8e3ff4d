#pragma once

#include "service/models/Mapper.h"

namespace fenniq {

/// The signed-in user's record.
struct UserInfoModel {
    std::optional<QString>
        account_qrcode_content; ///< The text of the identity card. It signs in, so it is a credential.
    std::optional<QString> avatar;
    std::optional<QString> bind_mobile;
    QString code; ///< The public code, which is also the invite code.
    std::optional<QString> parent_uid;
    std::optional<qint64> coins;
    qint64 comment_surplus = 0; ///< Comments left today.
    qint64 comment_used = 0;
    std::optional<qint64> fans;
    std::optional<qint64> flow;        ///< How many users this one follows.
    std::optional<qint64> gender;      ///< 1 male, 2 female, 3 undisclosed.
    std::optional<QString> has_parent; ///< "y" once an inviter is bound.
    std::optional<QString> intro = "登录/绑定";
    std::optional<qint64> invite;
    std::optional<QString> is_vip; ///< "y" or "n".
    std::optional<qint64> like;
    std::optional<qint64> max_comment;
    std::optional<QString> nick;
    std::optional<QString> play_num_notice;
    qint64 video_surplus = 0; ///< Free views left.
    std::optional<qint64> vip_days_surplus;
    std::optional<qint64> creator_level;
    std::optional<qint64> user_vip_level;
    std::optional<QString> api_token;
    std::optional<QString> vip_title;
    std::optional<QString> channel_code;
    std::optional<qint64> creator_total_coin;
    std::optional<qint64> creator_total_income;
    std::optional<qint64> creator_income;
    std::optional<qint64> creator_coin;

    FENNIQ_FIELDS(account_qrcode_content, avatar, bind_mobile, code, parent_uid, coins, comment_surplus,
                  comment_used, fans, flow, gender, has_parent, intro, invite, is_vip, like, max_comment,
                  nick, play_num_notice, video_surplus, vip_days_surplus, creator_level, user_vip_level,
                  api_token, vip_title, channel_code, creator_total_coin, creator_total_income,
                  creator_income, creator_coin)
};

/// Another user, in short: the author of a video or a comment.
struct SimUserModel {
    std::optional<QString> code;
    std::optional<QString> nick;
    std::optional<QString> avatar;
    bool is_focus = false; ///< The viewer follows this user.

    FENNIQ_FIELDS(code, nick, avatar, is_focus)
};

/// One hit of the user search.
struct SearchUserModel {
    std::optional<QString> nick;
    std::optional<QString> intro;
    std::optional<QString> avatar;
    std::optional<qint64> fans;
    std::optional<qint64> flow;
    std::optional<qint64> like;
    std::optional<qint64> gender;
    std::optional<QString> code;

    FENNIQ_FIELDS(nick, intro, avatar, fans, flow, like, gender, code)
};

struct LoginInfoModel {
    std::optional<UserInfoModel> user;
    std::optional<QString> token;

    FENNIQ_FIELDS(user, token)
};

struct UserListModel {
    std::optional<qint64> current_page;
    std::optional<QList<UserInfoModel>> data;

    FENNIQ_FIELDS(current_page, data)
};

/// One system notice.
struct SystemDDMsgModel {
    std::optional<qint64> id;
    std::optional<QString> message;
    std::optional<qint64> status;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    FENNIQ_FIELDS(id, message, status, created_at, updated_at)
};

/// The system notices that the home page presents.
struct SystemMsg {
    std::optional<QList<SystemDDMsgModel>> systemMsgs;

    FENNIQ_FIELDS(systemMsgs)
};

} // namespace fenniq
