/*
 * Plays an HTTP server on a local port: connections feed read, which queues each request once it
 * is complete, and next hands them out in order of arrival. Reading is driven by socket signals,
 * so requests come in only while events are processed, as during the wait in next. The test
 * answers through the exchange, either with reply or by writing raw bytes to its socket.
 */
#include "service/ScriptedServer.h"

#include "support/Wait.h"

#include <QJsonDocument>

namespace fenniq::test {

// Lines in moreHeaders must each end with their own line break, because the Content-Length line
// follows directly.
void ScriptedServer::Exchange::reply(int status, const QByteArray &content,
                                     const QByteArray &moreHeaders) const
{
    socket->write("HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\nConnection: close\r\n"
                  + moreHeaders + "Content-Length: " + QByteArray::number(content.size()) + "\r\n\r\n"
                  + content);
    // Closes only after the bytes written above have gone out.
    socket->disconnectFromHost();
}

void ScriptedServer::Exchange::reply(const QJsonObject &content) const
{
    reply(200, QJsonDocument(content).toJson());
}

ScriptedServer::ScriptedServer()
{
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        // One signal may stand for several waiting connections, hence the loop.
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket] { read(socket); });
    });
}

ScriptedServer::Exchange ScriptedServer::next()
{
    if (!waitUntil([this] { return !isIdle(); }))
        throw std::runtime_error("No request came");
    return m_received.takeFirst();
}

void ScriptedServer::read(QTcpSocket *socket)
{
    // Peeking leaves the bytes in the socket, so a request that comes in pieces is looked at from
    // its start again at the next signal.
    const QByteArray bytes = socket->peek(socket->bytesAvailable());
    const qsizetype headSize = bytes.indexOf("\r\n\r\n");
    if (headSize < 0)
        return;

    QByteArrayList lines = bytes.first(headSize).split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');
    Exchange exchange{start[0], QUrl::fromEncoded(start[1]), {}, bytes.sliced(headSize + 4), socket};
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        // Trimming also takes off the carriage return that splitting at the line feed leaves
        // behind.
        exchange.headers.insert(line.first(colon).toLower(), line.sliced(colon + 1).trimmed());
    }
    // Without a content-length header the value converts to 0, so a request without a body counts
    // as complete at once.
    if (exchange.body.size() < exchange.headers.value("content-length").toLongLong())
        return;
    // Consumes what was peeked, or the next signal would queue the same request again.
    socket->readAll();
    m_received << exchange;
}

} // namespace fenniq::test
