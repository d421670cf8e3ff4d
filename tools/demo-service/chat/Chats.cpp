/*
 * Builds chat messages and keeps them as state of the world, together with the scripted side of
 * the chat: starter conversations for each account and automatic answers from sample authors.
 * ChatServer stores its messages in the same list.
 */
#include "demo-service/chat/Chats.h"

#include "demo-service/Wire.h"
#include "demo-service/world/Records.h"

namespace fenniq::demo {

ChatMessage ChatMessage::text(const QString &from, const QString &to, const QString &words)
{
    // The content is JSON in a string, such as {"text":"hi"}, so a reader has to parse it
    // separately from the record around it.
    return {from, to, "text", wire::toJson(QJsonObject{{"text", words}})};
}

ChatMessage ChatMessage::image(const QString &from, const QString &to, const QString &address)
{
    return {from, to, "image", wire::toJson(QJsonObject{{"url", address}})};
}

QJsonObject ChatMessage::record() const
{
    return {{"from_uid", from},
            {"receive_uid", to},
            {"msg_type", type},
            {"message", content},
            {"created_at", serverTime(time)},
            {"updated_at", serverTime(time)}};
}

Chats &chatsFor(World &world, const Account &user)
{
    auto &chats = world.state<Chats>();
    // Marking the account makes repeated calls harmless: the samples are added once.
    if (chats.greeted.contains(user.code))
        return chats;
    chats.greeted.insert(user.code);

    const QString me = user.code;
    // The number is the message's age in minutes; 4400 is a little over three days. Ages must fall
    // from line to line, because messages are appended in this order and a conversation is kept
    // oldest first.
    const std::pair<int, ChatMessage> samples[] = {
        {4400, ChatMessage::text("DEMO07", me, "樱花这周末就满开了，记得来看。")},
        {1700, ChatMessage::text("DEMO03", me, "今天的海是橘子味的。")},
        {1690, ChatMessage::image("DEMO03", me, world.urls.cover(2))},
        {320, ChatMessage::text(me, "DEMO02", "极光那条太美了，等了多久？")},
        {300, ChatMessage::text("DEMO02", me, "整整四个晚上，不过很值得！")},
        {48, ChatMessage::text("DEMO01", me, "你好呀，谢谢你来看我的视频～")},
        {45, ChatMessage::text(me, "DEMO01", "那条山顶的日落是在哪里拍的？")},
        {41, ChatMessage::text("DEMO01", me, "在第七座山的垭口。傍晚六点左右光线最好，给你看一张没发过的。")},
        {40, ChatMessage::image("DEMO01", me, world.urls.cover(0))},
        {36, ChatMessage::text(me, "DEMO01", "好看！已经设成壁纸了")},
        {12, ChatMessage::text("DEMO01", me, "下次进山，再拍给你看。")},
    };
    for (auto [minutes, message] : samples) {
        message.time = minutesAgo(minutes);
        // Messages aged 40, 36 and 12 minutes stay unread; the one aged 36 is the user's own, so
        // two from DEMO01 are left to read.
        message.read = minutes > 40;
        chats.messages.append(message);
    }
    return chats;
}

std::optional<ChatMessage> sampleReply(World &world, const ChatMessage &message)
{
    static constexpr std::array replies{"收到啦！我是示例作者，这是一条自动回复。",
                                        "谢谢你的留言，祝你今天也遇到好风景。",
                                        "正在外面拍摄，新视频很快就来。"};
    // A sample author is known only by the prefix of the account code.
    if (!message.to.startsWith("DEMO"))
        return std::nullopt;
    // nextId serves as a counter to vary the answers: 7 % 3 picks index 1, the second text. A
    // picture takes no id.
    const QString words =
        message.type == "image" ? "这张拍得真好看！" : replies[size_t(world.nextId()) % replies.size()];
    // Sender and receiver are swapped, so the answer goes back to the writer.
    return ChatMessage::text(message.to, message.from, words);
}

} // namespace fenniq::demo
