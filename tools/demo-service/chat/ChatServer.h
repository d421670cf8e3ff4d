#pragma once

#include <QHash>
#include <QStringList>
#include <QThread>

#include <atomic>

class QWebSocket;

namespace fenniq::demo {

class Site;
struct ChatMessage;

/// The chat websocket, on a thread of its own. It checks tokens, charges coins, keeps the messages and relays
/// them. Tests find it in `Chats`; its public functions are safe from any thread.
class ChatServer {
public:
    explicit ChatServer(Site &site);
    ~ChatServer();

    QString url() const { return m_url; }

    /// While down, it cuts every connection and takes no new one.
    void setDown(bool down);
    /// Writes `text` as it is to the account's connections.
    void push(const QString &accountCode, const QString &text);
    /// The account of each open connection.
    QStringList online() const;
    int pingCount() const { return m_pingCount; }

private:
    void listen();
    void admit(QWebSocket *client);
    void receive(QWebSocket *client, const QString &text);
    void deliver(const ChatMessage &message, const QJsonValue &sessionId);
    void write(const QString &accountCode, const QString &text);

    Site &m_site;
    QString m_url;
    std::atomic<int> m_pingCount = 0;
    std::atomic<bool> m_isDown = false;
    QThread m_thread;
    QObject *m_root; ///< Lives on the thread, and owns the servers and their connections.
    QHash<QWebSocket *, QString> m_accounts; ///< Changed on the thread, under the world's lock.
};

} // namespace fenniq::demo
