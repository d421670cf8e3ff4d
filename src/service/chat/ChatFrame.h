#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>
#include <variant>

/// What travels over the chat socket: JSON, encrypted with the chat key, as base64.
namespace fenniq {

/// What a message says.
struct ChatContent {
    enum Type { Text, Image };

    Type type = Text;
    QString value; ///< The text, or the picture's address as its sender gave it.

    bool operator==(const ChatContent &) const = default;
};

struct ChatFrame {
    QString from_uid;
    QString receive_uid;
    /// When the sender composed it, in Unix milliseconds. The server's echo is known by it.
    QString session_id;
    /// Absent when the server only acknowledges a message.
    std::optional<ChatContent> content;

    bool operator==(const ChatFrame &) const = default;
};

/// A plain text, something garbled, or a message without a sender or of an unknown kind.
struct IgnoredFrame {};
/// The server's envelope, with something other than a message in it.
struct RefusalFrame {};

using IncomingFrame = std::variant<IgnoredFrame, RefusalFrame, ChatFrame>;

/// `frame` must have a content.
QString encodeChatFrame(const ChatFrame &frame, const QString &key);
/// Reads any text at all, and depends on nothing else.
IncomingFrame decodeChatFrame(const QString &text, const QString &key);

/// The object that a frame or a record of the service holds, as JSON text, under "message".
std::optional<QJsonObject> innerMessage(const QJsonValue &record);
/// What `inner` says, if it is what `msg_type` announces.
std::optional<ChatContent> chatContent(const QString &msg_type, const QJsonObject &inner);

} // namespace fenniq
