/*
 * Translates chat messages between `ChatFrame` and the encrypted JSON text of the wire. Outgoing
 * frames are wrapped and encrypted; incoming ones are decrypted and sorted into a message, a
 * refusal or something to ignore. `innerMessage` and `chatContent` do the inner part of the
 * decoding.
 */
#include "service/chat/ChatFrame.h"

#include "core/Cipher.h"
#include "core/Text.h"
#include "service/models/Mapper.h"

namespace fenniq {

QString encodeChatFrame(const ChatFrame &frame, const QString &key)
{
    // The frame must have content, as `value()` throws on an empty optional.
    const ChatContent &content = frame.content.value();
    const bool isImage = content.type == ChatContent::Image;
    // The content is JSON text inside JSON, so "hi" becomes `"message": "{\"text\":\"hi\"}"`.
    return aesEncrypt(compactJson({{"message", compactJson({{isImage ? "url" : "text", content.value}})},
                                   {"msg_type", isImage ? "image" : "text"},
                                   {"from_uid", frame.from_uid},
                                   {"receive_uid", frame.receive_uid},
                                   {"itemType", 1},
                                   {"session_id", frame.session_id},
                                   {"chat_type", "user"}}),
                      key);
}

IncomingFrame decodeChatFrame(const QString &text, const QString &key)
{
    const auto envelope = toDictionary(aesDecrypt(text, key));
    if (!envelope)
        return IgnoredFrame();
    const QJsonValue result = envelope->value("result");
    // This test comes before the one for the sender, as a refusal need not name one. A `code` sent
    // as the text "200" does not equal the number and counts as a refusal too.
    if (envelope->value("code") != 200 || result.toObject().isEmpty())
        return RefusalFrame();
    if (!result["from_uid"].isString())
        return IgnoredFrame();

    ChatFrame frame{.from_uid = result["from_uid"].toString(),
                    .receive_uid = result["receive_uid"].toString(),
                    .session_id = fromJson<QString>(result["session_id"]).value_or(QString()),
                    .content = std::nullopt};
    // A message that is no JSON object still yields a frame, with empty content. One that is an
    // object of unknown kind drops the whole frame.
    if (const auto inner = innerMessage(result)) {
        frame.content = chatContent(result["msg_type"].toString(), *inner);
        if (!frame.content)
            return IgnoredFrame();
    }
    return frame;
}

std::optional<QJsonObject> innerMessage(const QJsonValue &record)
{
    return toDictionary(record["message"].toString());
}

std::optional<ChatContent> chatContent(const QString &msg_type, const QJsonObject &inner)
{
    // Type and member must agree: "image" with only a `text` member gives nothing.
    if (msg_type == u"image" && inner["url"].isString())
        return ChatContent{ChatContent::Image, inner["url"].toString()};
    if (msg_type == u"text" && inner["text"].isString())
        return ChatContent{ChatContent::Text, shownText(inner["text"].toString())};
    return std::nullopt;
}

} // namespace fenniq
