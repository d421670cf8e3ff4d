#include "features/messages/chat/Conversation.h"

#include "core/Address.h"
#include "service/Services.h"

namespace fenniq {

using Row = HMW_MsgPayload;

Conversation::Conversation(const Services &services, QString peerUid, const QString &peerAvatar)
    : ListModel({{"message", &Row::text},
                 {"time", &Row::timeText},
                 {"sent", &Row::sent},
                 {"isImage", &Row::isImage},
                 {"imgUrl", &Row::imgUrl},
                 {"imgData", &Row::imgData},
                 {"withHeader", [this](const Row &row) { return row.isImage() && mayCarryHeader(row); }},
                 {"mine", [this](const Row &row) { return isMine(row); }},
                 {"avatar",
                  [this, peerAvatar](const Row &row) {
                      return isMine(row) ? m_services.userModel.user().avatar : peerAvatar;
                  }}})
    , m_services(services)
    , m_peerUid(std::move(peerUid))
{
}

void Conversation::takeHistory(const QJsonArray &records)
{
    QList<Row> past;
    for (const QJsonValue record : records) {
        if (auto row = Row::fromHistory(record))
            past.append(std::move(*row));
    }
    insert(0, past);
}

bool Conversation::takeFrame(const ChatFrame &frame)
{
    const Row row = Row::fromFrame(frame, true);
    if (isMine(row) && !frame.receive_uid.isEmpty())
        confirm(frame);
    else if (frame.from_uid != m_peerUid)
        return false;
    else if (frame.content) // The peer's acknowledgements only bring the end of the conversation back.
        append(row);
    return true;
}

bool Conversation::mayCarryHeader(const Row &row) const
{
    const auto url = Address::web(row.imgUrl);
    if (!url || isMine(row))
        return url.has_value();
    // The configuration names no picture host as such, but the service's own pictures show where it is.
    const SysModel sys = m_services.appInfo.sys();
    const QList<std::optional<QString>> own{m_services.prodValue.kProdUrlBase, sys.upload_url, sys.share_bg,
                                            m_services.userModel.user().avatar};
    return std::ranges::any_of(
        own, [&](const auto &address) { return address && QUrl(*address).host() == url->host(); });
}

bool Conversation::isMine(const Row &row) const
{
    return row.fromUid == m_services.userModel.user().code;
}

void Conversation::confirm(const ChatFrame &echo)
{
    // Only the user's own rows are ever pending.
    update([&](const Row &row) { return !row.sent && row.time == echo.session_id; },
           [&](Row &row) {
               row.sent = true;
               if (!echo.content) {
                   row.time = formatChatTime(row.time);
               } else if (echo.content->type == ChatContent::Image) {
                   row.imgUrl = echo.content->value;
                   row.imgData = {};
               }
           });
}

} // namespace fenniq
