#pragma once

#include "features/messages/chat/HMW_MsgPayload.h"
#include "ui/lists/ListModel.h"

namespace fenniq {

struct Services;

/// The rows of the user's chat with one peer, oldest first.
class Conversation : public ListModel<HMW_MsgPayload> {
public:
    Conversation(const Services &services, QString peerUid, const QString &peerAvatar);

    /// Puts the past messages before those that have come live.
    void takeHistory(const QJsonArray &records);
    /// Adds the peer's message, or confirms the user's own. False for a frame of another conversation, which
    /// changes nothing.
    bool takeFrame(const ChatFrame &frame);

    /// Whether the row's picture may be asked for with the picture header. The peer can name any address,
    /// and so would learn the header if it went to any but the service's own hosts.
    bool mayCarryHeader(const HMW_MsgPayload &row) const;

private:
    bool isMine(const HMW_MsgPayload &row) const;
    void confirm(const ChatFrame &echo);

    const Services &m_services;
    const QString m_peerUid;
};

} // namespace fenniq
