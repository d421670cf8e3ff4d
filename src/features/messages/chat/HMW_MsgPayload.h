#pragma once

#include "service/chat/ChatFrame.h"

#include <QImage>

namespace fenniq {

/// One row of a conversation.
struct HMW_MsgPayload {
    QString text;
    QString imgUrl;
    /// The frame's `session_id`, or for a past message the service's date and time.
    QString time;
    QString fromUid;
    QString toUid;
    bool sent = false; ///< The server has it.
    QImage imgData;    ///< The picked picture, until the server's echo names its address.

    static HMW_MsgPayload fromFrame(const ChatFrame &frame, bool sent);
    /// Nothing for a record of the history that holds no message.
    static std::optional<HMW_MsgPayload> fromHistory(const QJsonValue &record);

    bool isImage() const { return !imgData.isNull() || imgUrl.size() > 2; }
    QString timeText() const;
};

/// The service's date and time for a Unix time: in seconds, or from 11 characters on in milliseconds.
QString formatChatTime(const QString &unixTime);

} // namespace fenniq
