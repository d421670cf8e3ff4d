#pragma once

#include "demo-service/world/World.h"

#include <QSet>

namespace fenniq::demo {

class ChatServer;

struct ChatMessage {
    QString from;
    QString to;
    QString type;    ///< "text" or "image".
    QString content; ///< JSON text.
    QDateTime time = QDateTime::currentDateTimeUtc();
    bool read = false;

    static ChatMessage text(const QString &from, const QString &to, const QString &words);
    static ChatMessage image(const QString &from, const QString &to, const QString &address);

    /// As the history and the frames write it.
    QJsonObject record() const;
};

/// The world's chat messages.
struct Chats {
    QList<ChatMessage> messages; ///< Oldest first within a conversation.
    QSet<QString> greeted;       ///< The accounts that have been given their sample conversations.
    ChatServer *server = nullptr;
};

/// The chats, after giving `user` the sample conversations if that is still to do.
Chats &chatsFor(World &world, const Account &user);

/// What a sample author answers; nothing for a message to a real user.
std::optional<ChatMessage> sampleReply(World &world, const ChatMessage &message);

} // namespace fenniq::demo
