#pragma once

#include "service/chat/SingletonSocket.h"

namespace fenniq {

/// Whoever the chat socket works for.
class ReceiveChatDelegate {
public:
    /// Any text but the heartbeat's answer, as it came.
    virtual void receive(const QString &text) = 0;
    /// The socket has connected, or the server has accepted its token.
    virtual void connected() = 0;
    /// The connection was lost or an attempt failed. Further attempts follow by themselves.
    virtual void disconnected() = 0;

protected:
    ~ReceiveChatDelegate() = default;
};

/// Keeps the chat socket alive from `start` to `closeChatSocket`, with a heartbeat and by reconnecting.
class HMW_WSUtil {
public:
    HMW_WSUtil(const Services &services, ReceiveChatDelegate &chatDele);

    void start();
    /// Nothing but `start` connects again after this.
    void closeChatSocket();

    /// Whether a frame can be written now. If not, an attempt to connect is made.
    bool checkConnection();
    void sendBrandStr(const QString &frame) { m_socket.write(frame); }

    /// One beat of the heartbeat: a ping, or a miss if nothing has arrived since the last.
    void checkPing();
    /// Counts a miss and connects if need be. An open connection is given up after too many.
    void reconnect();

private:
    void didReceive(const QString &text);

    ReceiveChatDelegate &m_chatDele;
    SingletonSocket m_socket;
    QTimer m_pingTimer;
    int m_reconnectCount = 0;
    bool m_isPingBack = true;
    /// Once a beat, so that a server that turns every attempt down is not flooded.
    bool m_mayRetryAtOnce = false;
};

} // namespace fenniq
