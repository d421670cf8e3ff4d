#pragma once

#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace fenniq::test {

/// An HTTP server that shows each request byte for byte and answers only what and when the test says.
class ScriptedServer {
public:
    struct Exchange {
        QByteArray method;
        QUrl target;
        QHash<QByteArray, QByteArray> headers; ///< By lower-case name.
        QByteArray body;
        QTcpSocket *socket;

        void reply(int status, const QByteArray &content, const QByteArray &moreHeaders = {}) const;
        void reply(const QJsonObject &content) const;
        bool isConnected() const { return socket->state() == QAbstractSocket::ConnectedState; }
    };

    ScriptedServer();

    QString address() const { return QString("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    /// Waits for the oldest request not yet taken; throws when none comes.
    Exchange next();
    bool isIdle() const { return m_received.isEmpty(); }

private:
    void read(QTcpSocket *socket);

    QList<Exchange> m_received;
    QTcpServer m_server;
};

} // namespace fenniq::test
