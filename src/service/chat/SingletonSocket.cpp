/*
 * Keeps one QWebSocket at a time and turns its events into three signals. open() replaces a client
 * left from another session. A refused address, a timeout, an error and a lost connection meet in
 * drop(), which closes and then reports. close() detaches the client before letting it go, which
 * keeps it silent.
 */
#include "service/chat/SingletonSocket.h"

#include "core/Address.h"
#include "service/Limits.h"
#include "service/Services.h"

#include <QWebSocket>

namespace fenniq {

SingletonSocket::SingletonSocket(const Services &services)
    : m_services(services)
{
    m_attemptLimit.setInterval(std::chrono::seconds(60));
    m_attemptLimit.callOnTimeout(this, &SingletonSocket::drop);
}

SingletonSocket::~SingletonSocket()
{
    close();
}

void SingletonSocket::open()
{
    // A client that is still connecting counts too; one opened under another session generation is
    // replaced.
    if (m_socketc && m_sessionGeneration == m_services.session.generation())
        return;
    close();
    const auto server = Address::socket(m_services.appInfo.sys().ws_url.value_or(QString()));
    if (!server)
        return drop();

    QNetworkRequest request(Address::withPath(*server, "/ws/as"));
    request.setRawHeader("token", m_services.session.rawToken().value_or(QString()).toUtf8());
    m_sessionGeneration = m_services.session.generation();

    // A new client for each attempt, so that no late event of an earlier one counts.
    m_socketc = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socketc->setMaxAllowedIncomingMessageSize(limits::kChatFrameBytes);
    m_socketc->setMaxAllowedIncomingFrameSize(limits::kChatFrameBytes);
    connect(m_socketc, &QWebSocket::connected, this, [this] {
        m_attemptLimit.stop();
        m_isConnected = true;
        emit connected();
    });
    connect(m_socketc, &QWebSocket::textMessageReceived, this, &SingletonSocket::textReceived);
    connect(m_socketc, &QWebSocket::disconnected, this, &SingletonSocket::drop);
    connect(m_socketc, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &SingletonSocket::drop);
    m_attemptLimit.start();
    m_socketc->open(request);
}

void SingletonSocket::close()
{
    m_attemptLimit.stop();
    const bool wasConnected = std::exchange(m_isConnected, false);
    if (QWebSocket *client = std::exchange(m_socketc, nullptr)) {
        // Detached first, or the client's own disconnected signal would come back through drop()
        // and be reported as a loss.
        client->disconnect(this);
        if (wasConnected)
            client->close(QWebSocketProtocol::CloseCodeNormal);
        // Not deleted directly, since close() can run inside a slot that this very client called.
        client->deleteLater();
    }
}

void SingletonSocket::write(const QString &text)
{
    if (m_isConnected)
        m_socketc->sendTextMessage(text);
}

void SingletonSocket::drop()
{
    // With this cleared, close() skips the closing handshake on a connection that is lost or has
    // failed.
    m_isConnected = false;
    close();
    emit disconnected();
}

} // namespace fenniq
