#include "service/network/ReplyBounds.h"

#include <QNetworkReply>
#include <QTimer>

namespace fenniq {
namespace {

/// The most that Qt reads ahead of the reader. Without a limit, it reads on while the reader's thread is
/// busy, and queues all that it has read.
constexpr qint64 kReadAhead = 1 << 20;

} // namespace

ReplyBody::ReplyBody(QNetworkReply &reply, qint64 bytes)
    : QObject(&reply)
    , m_reply(reply)
    , m_bytes(bytes)
{
}

ReplyBody *ReplyBody::bound(QNetworkReply &reply, qint64 bytes, std::chrono::milliseconds deadline)
{
    auto *body = new ReplyBody(reply, bytes);
    // Qt starts a request with a body only once back in the event loop, and a limit set before that start
    // goes unheeded. Set again after it, the limit also holds for a request that has started already.
    const qint64 readAhead = std::min(bytes + 1, kReadAhead);
    reply.setReadBufferSize(readAhead);
    QMetaObject::invokeMethod(
        body, [body, readAhead] { body->m_reply.setReadBufferSize(readAhead); }, Qt::QueuedConnection);
    // A declared length is enough to refuse the body before it comes.
    connect(&reply, &QNetworkReply::metaDataChanged, body, [body] {
        if (body->m_reply.header(QNetworkRequest::ContentLengthHeader).toLongLong() > body->m_bytes)
            body->refuse();
    });
    // Taken at once: Qt reads no more while its buffer holds anything.
    connect(&reply, &QNetworkReply::readyRead, body, &ReplyBody::drain);
    auto *clock = new QTimer(body);
    clock->setSingleShot(true);
    clock->callOnTimeout(body, &ReplyBody::refuse);
    connect(&reply, &QNetworkReply::finished, clock, &QTimer::stop);
    clock->start(deadline);
    connect(&reply, &QNetworkReply::finished, body, [body] {
        const int status = body->m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt numbers the errors of the connection below those that only restate an HTTP status.
        const QNetworkReply::NetworkError error = body->m_reply.error();
        const bool isCut = error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
        emit body->ended(status, isCut, body->take());
    });
    return body;
}

QByteArray ReplyBody::take()
{
    drain();
    return std::exchange(m_body, {});
}

void ReplyBody::drain()
{
    if (!m_reply.isOpen())
        return;
    const qint64 room = m_bytes - m_body.size();
    if (m_reply.bytesAvailable() > room)
        return refuse();
    m_body += m_reply.readAll();
}

void ReplyBody::refuse()
{
    m_body = {};
    m_reply.abort();
}

} // namespace fenniq
