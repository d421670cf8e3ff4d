// The input is a frame as it arrives, and also the plain text of one.

#include "service/chat/ChatFrame.h"

#include "core/Cipher.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "fuzz/Fuzzer.h"

namespace fenniq::fuzz {
namespace {

const QString kKey = Settings().chatKey;

/// The plain text in which the server passes `frame` on.
QString relayed(const ChatFrame &frame)
{
    const auto sent = toDictionary(aesDecrypt(encodeChatFrame(frame, kKey), kKey));
    REQUIRE(sent);
    return compactJson({{"code", 200}, {"result", *sent}});
}

/// A message that was understood can be sent on and arrives unchanged.
void checkFrame(const QString &text)
{
    const IncomingFrame incoming = decodeChatFrame(text, kKey);
    const auto *frame = std::get_if<ChatFrame>(&incoming);
    if (!frame)
        return;
    const QJsonValue envelope = parseJson(aesDecrypt(text, kKey).toUtf8());
    REQUIRE(envelope["code"] == 200 && envelope["result"]["from_uid"] == frame->from_uid);
    if (!frame->content)
        return;
    const IncomingFrame again = decodeChatFrame(aesEncrypt(relayed(*frame), kKey), kKey);
    REQUIRE(std::holds_alternative<ChatFrame>(again) && std::get<ChatFrame>(again) == *frame);
}

} // namespace

QByteArrayList seeds()
{
    const QString text = relayed({"A1", "B2", "1700000000000", ChatContent{ChatContent::Text, "你好"}});
    const QString image =
        relayed({"A1", "B2", "1", ChatContent{ChatContent::Image, "https://example.org/a.ceb"}});
    return {text.toUtf8(), image.toUtf8(), aesEncrypt(text, kKey).toUtf8(),
            R"({"code":200,"result":{"from_uid":"A1","session_id":17}})", R"({"code":403,"result":{}})"};
}

void check(const QByteArray &input)
{
    const QString text = QString::fromUtf8(input);
    checkFrame(text);
    checkFrame(aesEncrypt(text, kKey));
    if (toDictionary(text))
        REQUIRE(std::holds_alternative<IgnoredFrame>(decodeChatFrame(text, kKey)));
}

} // namespace fenniq::fuzz
