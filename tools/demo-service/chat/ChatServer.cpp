/*
 * Runs a websocket server on its own thread and relays encrypted chat frames between accounts. A
 * connection passes from listen to admit, which ties it to the account of its token; its texts
 * then go through receive, which checks and charges them, to deliver, which stores and writes
 * them. Other threads reach the sockets only by queueing calls on m_root. The table of connections
 * changes under the world's lock, which lets online read it from elsewhere.
 */
#include "demo-service/chat/ChatServer.h"

#include "demo-service/Site.h"
#include "demo-service/chat/Chats.h"

#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

namespace fenniq::demo {
namespace {

QString refusal(int code, const QString &message)
{
    return wire::encrypt(QJsonObject{{"code", code}, {"message", message}}, wire::chatKey);
}

bool isWellFormed(const QJsonValue &frame)
{
    // The seven members are the five read here and the from_uid and receive_uid that receive
    // checks, so an extra one fails the frame. "message" is itself JSON text and is parsed a
    // second time.
    const QString type = frame["msg_type"].toString();
    const QJsonDocument inner = QJsonDocument::fromJson(frame["message"].toString().toUtf8());
    return frame.toObject().size() == 7 && frame["itemType"] == 1 && frame["chat_type"] == "user"
           && frame["session_id"].isString() && (type == "text" || type == "image")
           && inner[type == "text" ? "text" : "url"].isString();
}

} // namespace

ChatServer::ChatServer(Site &site)
    : m_site(site)
    , m_root(new QObject)
{
    // The object has no parent, as moveToThread demands. Deleting it when the thread finishes
    // takes the servers and sockets along on the thread they belong to.
    m_root->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_root, &QObject::deleteLater);
    m_thread.start();
    // Blocks until listen has set m_url, so url() is complete once the constructor returns and
    // needs no lock.
    QMetaObject::invokeMethod(
        m_root, [this] { listen(); }, Qt::BlockingQueuedConnection);
}

ChatServer::~ChatServer()
{
    m_thread.quit();
    m_thread.wait();
}

void ChatServer::setDown(bool down)
{
    // The flag is set before the cut is queued, so a client that reconnects right after being cut
    // is already turned away. The loop runs over a copy of the keys, as each disconnect removes an
    // entry from the table.
    m_isDown = down;
    if (down) {
        QMetaObject::invokeMethod(m_root, [this] {
            for (QWebSocket *client : m_accounts.keys())
                client->abort();
        });
    }
}

void ChatServer::push(const QString &accountCode, const QString &text)
{
    QMetaObject::invokeMethod(m_root, [=, this] { write(accountCode, text); });
}

QStringList ChatServer::online() const
{
    const LockedWorld world = m_site.world();
    // An account with two open connections is listed twice.
    return m_accounts.values();
}

void ChatServer::listen()
{
    // A door of our own, so that a server that is down keeps its port and still completes no handshake.
    auto *sockets = new QWebSocketServer({}, QWebSocketServer::NonSecureMode, m_root);
    auto *door = new QTcpServer(m_root);
    QObject::connect(door, &QTcpServer::newConnection, m_root, [=, this] {
        while (QTcpSocket *connection = door->nextPendingConnection()) {
            if (m_isDown)
                connection->deleteLater();
            else
                sockets->handleConnection(connection);
        }
    });
    QObject::connect(sockets, &QWebSocketServer::newConnection, m_root, [=, this] {
        while (QWebSocket *client = sockets->nextPendingConnection())
            admit(client);
    });
    // No port is given, so the system picks a free one, which m_url then reports.
    if (!door->listen(QHostAddress::LocalHost))
        qFatal("The chat server found no free port");
    m_url = QString("ws://127.0.0.1:%1").arg(door->serverPort());
}

void ChatServer::admit(QWebSocket *client)
{
    // Connected before the token is checked, so that a refused client is deleted too; removing it
    // from the table then does nothing.
    QObject::connect(client, &QWebSocket::disconnected, m_root, [=, this] {
        const LockedWorld world = m_site.world();
        m_accounts.remove(client);
        client->deleteLater();
    });

    const LockedWorld world = m_site.world();
    // An unknown or absent token yields a default entry, whose account code is empty.
    const QString code = world->tokens.value(client->request().rawHeader("token")).accountCode;
    if (code.isEmpty() || client->requestUrl().path() != "/ws/as")
        return client->close(QWebSocketProtocol::CloseCodePolicyViolated);
    m_accounts.insert(client, code);
    QObject::connect(client, &QWebSocket::textMessageReceived, m_root,
                     [=, this](const QString &text) { receive(client, text); });
    client->sendTextMessage(R"({"message":"login success"})");
}

void ChatServer::receive(QWebSocket *client, const QString &text)
{
    // The heartbeat is plain text, so it has to be caught before decryption.
    if (text == "ping") {
        ++m_pingCount;
        client->sendTextMessage("pone");
        return;
    }

    const QJsonValue frame = wire::decrypt(text, wire::chatKey);
    // Held to the end, so the account pointers stay valid, and charging and storing a message
    // happen as one step.
    const LockedWorld world = m_site.world();
    Account *sender = world->account(m_accounts.value(client));
    const Account *receiver = world->account(frame["receive_uid"].toString());
    // The sender named in the frame must be the account the connection was admitted for. The
    // charge sits in the next condition, so a malformed frame costs nothing.
    if (!sender || !receiver || frame["from_uid"] != sender->code || !isWellFormed(frame)) {
        client->sendTextMessage(refusal(422, "消息格式错误"));
    } else if (!sender->changeCoins(-world->sys.value("chat_coin").toInteger(), "私信")) {
        client->sendTextMessage(refusal(400, "金币余额不足"));
    } else {
        const ChatMessage message{sender->code, receiver->code, frame["msg_type"].toString(),
                                  frame["message"].toString()};
        deliver(message, frame["session_id"]);
        if (auto reply = sampleReply(*world, message)) {
            // The answer counts as read from the start. It gets its own time in milliseconds as
            // session id, while the user's message keeps the id that the client sent.
            reply->read = true;
            deliver(*reply, QString::number(reply->time.toMSecsSinceEpoch()));
        }
    }
}

void ChatServer::deliver(const ChatMessage &message, const QJsonValue &sessionId)
{
    m_site.world()->state<Chats>().messages.append(message);
    QJsonObject result = message.record();
    result["session_id"] = sessionId;
    const QString frame = wire::encrypt(QJsonObject{{"code", 200}, {"result", result}}, wire::chatKey);
    // The sender gets the frame back too, on all its connections, which confirms the message. A
    // message to oneself is written only once.
    write(message.from, frame);
    if (message.to != message.from)
        write(message.to, frame);
}

void ChatServer::write(const QString &accountCode, const QString &text)
{
    for (QWebSocket *client : m_accounts.keys(accountCode))
        client->sendTextMessage(text);
}

} // namespace fenniq::demo
