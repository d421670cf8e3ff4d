#include "service/chat/ChatFrame.h"

#include "core/Cipher.h"
#include "features/messages/chat/HMW_MsgPayload.h"

#include <gtest/gtest.h>

namespace fenniq::test {
namespace {

const QString kKey = "0123456789abcdef";

IncomingFrame decode(const QString &json)
{
    return decodeChatFrame(aesEncrypt(json, kKey), kKey);
}

TEST(ChatFrames, OnlyAnEnvelopeWithoutAMessageIsARefusal)
{
    for (const char *json :
         {R"({})", R"({"code":500,"result":{"from_uid":"A"}})", R"({"code":"200","result":{"from_uid":"A"}})",
          R"({"code":200,"result":{}})", R"({"code":200,"result":[1]})"})
        EXPECT_TRUE(std::holds_alternative<RefusalFrame>(decode(json))) << json;

    for (const char *json :
         {"[]", "{", R"({"code":200,"result":{"from_uid":7}})",
          R"({"code":200,"result":{"from_uid":"A","msg_type":"image","message":"{\"text\":\"a\"}"}})",
          R"({"code":200,"result":{"from_uid":"A","msg_type":"text","message":"{\"text\":1}"}})"})
        EXPECT_TRUE(std::holds_alternative<IgnoredFrame>(decode(json))) << json;

    for (const char *plain : {"", "pong", "AAAA", R"({"message":"login success"})"})
        EXPECT_TRUE(std::holds_alternative<IgnoredFrame>(decodeChatFrame(plain, kKey))) << plain;
}

TEST(ChatFrames, AnAcknowledgementMayNameItsMessageByANumber)
{
    EXPECT_EQ(
        std::get<ChatFrame>(decode(R"({"code":200,"result":{"from_uid":"A","session_id":1704074400123}})")),
        (ChatFrame{.from_uid = "A", .session_id = "1704074400123"}));
}

TEST(ChatFrames, TimesAreShownInTheServicesZone)
{
    const std::pair<const char *, const char *> cases[] = {
        {"1704074400", "2024-01-01 10:00:00"}, {"1704074400999", "2024-01-01 10:00:00"},
        {"2024-01-01 10:00:00", "2024-01-01"}, {"", "1970-01-01 08:00:00"},
        {"nan", "1970-01-01 08:00:00"},        {"1e300", "1970-01-01 08:00:00"}};
    for (const auto &[time, shown] : cases)
        EXPECT_EQ(HMW_MsgPayload{.time = time}.timeText(), shown) << time;
}

} // namespace
} // namespace fenniq::test
