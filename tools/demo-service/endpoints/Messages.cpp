// The message centre, its lists, the chat history and the chat server.

#include "demo-service/Site.h"
#include "demo-service/chat/ChatServer.h"
#include "demo-service/chat/Chats.h"
#include "demo-service/world/Records.h"

namespace fenniq::demo {
namespace {

// Answers the message centre's requests from state kept in the shared World: the chat messages of
// an account and the set of accounts that have opened their notices. Asking for the notice list or
// for a chat's history also marks things as read, which lowers the unread counts that
// messageCentre reports next. The followed, liked and commented lists are made up from fixed
// positions in the sample accounts and videos. installMessages first starts the chat server and
// publishes its URL, then binds the handlers to their paths.
struct Notice {
    const char *subject;
    const char *text;
    int minutesOld;
};

constexpr Notice notices[] = {
    {"欢迎来到 Fenniq", "这里的视频、用户和金额都是示例。随手一刷，去看看今天的好风景吧。", 25},
    {"私信小贴士",
     "在作者主页可以给对方发私信，文字和图片都行。\n每条消息会花费少量金币，示例作者会自动回复你。", 1500},
    {"记得保存身份卡", "换了设备也不怕：绑定手机号或保存身份卡，就能随时找回账号。", 5900},
};

/// The accounts that have opened their notices.
struct NoticeReaders {
    // An account code missing here counts all notices as unread; one that is present counts none,
    // so the number drops from 3 to 0 at once.
    QSet<QString> codes;
};

QJsonObject noticeRecord(const Notice &notice)
{
    return {{"subject", notice.subject},
            {"struct_type", "text"},
            {"content", QJsonObject{{"text", notice.text}}},
            {"updated_at", serverTime(minutesAgo(notice.minutesOld))}};
}

QJsonValue messageCentre(Call &call)
{
    World &world = call.world;
    const Account &me = call.me();
    // Own messages don't count. The read flag is set by history(), so a chat stays unread until
    // its history is asked for.
    const qint64 unread =
        std::ranges::count_if(chatsFor(world, me).messages, [&](const ChatMessage &message) {
            return message.to == me.code && !message.read;
        });
    const int unreadNotices = world.state<NoticeReaders>().codes.contains(me.code) ? 0 : std::size(notices);
    return QJsonObject{
        {"count_unread", unread},
        {"ad",
         linkRecord("开通会员", world.urls.banner(1, "好风景，看完整版\n开通会员 · 示例广告"), "buyvip://")},
        {"kefu",
         QJsonObject{{"description", "遇到问题？随时来找我们"}, {"url", world.sys.value("server_link")}}},
        {"sys", QJsonObject{{"first_msg", noticeRecord(notices[0])}, {"count_unread", unreadNotices}}}};
}

QJsonValue noticeList(Call &call)
{
    // The first answer already holds all notices, so a request for anything older gets an empty
    // list, which ends the paging.
    const bool wantsOlder = !call.text("previous_date").isEmpty();
    call.world.state<NoticeReaders>().codes.insert(call.me().code);
    return QJsonObject{{"data", wantsOlder ? QJsonArray() : jsonList(notices, noticeRecord)}};
}

/// Sample authors who did something to the user, newest first. `detail` names the member for the video.
Site::ApiHandler interactions(const QList<int> &authors, const QString &detail = {})
{
    // Captures by copy, because the handler outlives the arguments of this call. The list must not
    // be empty, and its numbers must be positions in the accounts and, with a detail, in the
    // videos too.
    return [=](Call &call) {
        // Local to one request, so the ages start over each time. With a first author of 2, the
        // records are made 11, 38 and 119 minutes old, and so on.
        int minutes = authors.first();
        return call.page(authors, [&](int author) {
            minutes = minutes * 3 + 5;
            QJsonObject record = call.json(call.world.accounts.at(size_t(author)));
            record["date"] = serverTime(minutesAgo(minutes));
            if (!detail.isEmpty()) {
                const Video &video = call.world.videos.at(size_t(author));
                record[detail] =
                    QJsonObject{{"id", video.id}, {"title", video.title}, {"cover", video.cover}};
            }
            return record;
        });
    };
}

QJsonValue conversations(Call &call)
{
    QHash<QString, ChatMessage> lastByPeer;
    // A later message replaces an earlier one of the same sender, so the messages must run from
    // oldest to newest. A peer who has sent nothing has no row.
    for (const ChatMessage &message : chatsFor(call.world, call.me()).messages) {
        if (message.to == call.me().code)
            lastByPeer.insert(message.from, message);
    }
    QList<ChatMessage> latest = lastByPeer.values();
    // The hash gives its values in no particular order.
    std::ranges::sort(latest, std::greater(), &ChatMessage::time);
    const auto row = [&](const ChatMessage &message) {
        QJsonObject record = message.record();
        record["from_nick"] = call.account(message.from).nick;
        record["from_avatar"] = call.account(message.from).avatar;
        return record;
    };
    // Takes the bare list out of the page, since this reply has no envelope around its rows.
    return call.page(latest, row).value("data");
}

QJsonValue history(Call &call)
{
    if (call.text("chat_type") != "user")
        refuse("会话类型错误", 422);
    const QString me = call.me().code;
    const QString peer = call.account(call.text("receive_uid")).code;
    QJsonArray records;
    // By reference, since reading the history changes the stored messages.
    for (ChatMessage &message : chatsFor(call.world, call.me()).messages) {
        const bool received = message.from == peer && message.to == me;
        // Marks just what this peer sent to the caller; the |= keeps the flag of messages that
        // were read before.
        message.read |= received;
        if (received || (message.from == me && message.to == peer))
            records.append(message.record());
    }
    return records;
}

} // namespace

void installMessages(Site &site)
{
    const auto server = std::make_shared<ChatServer>(site);
    // Chats gets a bare pointer below, so the site has to hold the server for as long as handlers
    // may use it.
    site.keep(server);
    site.world()->state<Chats>().server = server.get();
    site.world()->sys["ws_url"] = server->url();

    site.api("/app/api/message/index", messageCentre);
    site.api("/app/api/message/sys/pages", noticeList);
    site.api("/app/api/message/followed/pages", interactions({2, 6, 0, 4, 7, 1, 5}));
    site.api("/app/api/message/liked/pages", interactions({1, 3, 5, 0, 6, 2}, "video"));
    site.api("/app/api/message/commented/pages", interactions({4, 0, 3, 7}, "module_info"));
    site.api("/app/api/message/private/chat/lists", conversations);
    site.api("/app/api/log/user/record", history);
}

} // namespace fenniq::demo
