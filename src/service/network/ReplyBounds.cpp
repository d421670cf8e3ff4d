#include "service/network/ReplyBounds.h"

#include "service/network/Inflater.h"

#include <QNetworkReply>
#include <QTimer>

namespace fenniq {
namespace {

/// The most that Qt reads ahead of the reader. Without a limit, it reads on while the reader's thread is
/// busy, and queues all that it has read.
constexpr qint64 kReadAhead = 1 << 20;

bool isCompressed(const QNetworkReply &reply)
{
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    return encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate";
}

/// Whether the body is short of what the server meant to send. Qt restates an HTTP error status as an error
/// of its own, numbered above those of the connection; with any other error the body is not whole.
bool isCut(int status, QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && (status < 400 || error < QNetworkReply::ContentAccessDenied);
}

} // namespace

ReplyBody::ReplyBody(QNetworkReply &reply, const ReplyBounds &bounds)
    : QObject(&reply)
    , m_reply(reply)
    , m_bounds(bounds)
{
}

ReplyBody::~ReplyBody() = default;

void ReplyBody::prepare(QNetworkRequest &request)
{
    request.setRawHeader("Accept-Encoding", "gzip");
}

ReplyBody *ReplyBody::bound(QNetworkReply &reply, const ReplyBounds &bounds)
{
    Q_ASSERT(reply.request().hasRawHeader("Accept-Encoding"));
    auto *body = new ReplyBody(reply, bounds);
    body->watch();
    return body;
}

QTimer *ReplyBody::startClock(std::chrono::milliseconds time)
{
    auto *clock = new QTimer(this);
    // A coarse timer may end a twentieth early.
    clock->setTimerType(Qt::PreciseTimer);
    clock->setSingleShot(true);
    clock->callOnTimeout(this, &ReplyBody::refuse);
    connect(&m_reply, &QNetworkReply::finished, clock, &QTimer::stop);
    clock->start(time);
    return clock;
}

void ReplyBody::watch()
{
    // The first receiver of `finished`, before the clocks stop.
    connect(&m_reply, &QNetworkReply::finished, this, &ReplyBody::end);
    m_idle = startClock(m_bounds.timeout);
    m_deadline = startClock(m_bounds.deadline);
    if (m_bounds.stallTime.count() > 0)
        m_stall = startClock(m_bounds.stallTime);

    // Qt starts a request with a body only once back in the event loop, and a limit set before that start
    // goes unheeded. Set again after it, the limit also holds for a request that has started already.
    const qint64 readAhead = std::min(m_bounds.bytes + 1, kReadAhead);
    m_reply.setReadBufferSize(readAhead);
    QMetaObject::invokeMethod(
        this, [this, readAhead] { m_reply.setReadBufferSize(readAhead); }, Qt::QueuedConnection);

    connect(&m_reply, &QNetworkReply::socketStartedConnecting, this, &ReplyBody::progress);
    connect(&m_reply, &QNetworkReply::requestSent, this, [this] {
        progress();
        if (!std::exchange(m_isSent, true))
            m_deadline->start(m_bounds.deadline);
    });
    connect(&m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent) {
        if (sent > 0)
            progress();
    });
    connect(&m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        progress();
        // Decided anew while nothing has come: a redirect's own headers may differ.
        if (m_received == 0)
            m_inflater = isCompressed(m_reply) ? std::make_unique<Inflater>() : nullptr;
        // A declared length is enough to refuse a plain body before it comes.
        if (!m_inflater && m_reply.header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_bounds.bytes)
            refuse();
    });
    // Taken at once: Qt reads no more while its buffer holds anything.
    connect(&m_reply, &QNetworkReply::readyRead, this, &ReplyBody::drain);
}

void ReplyBody::progress()
{
    m_idle->start(m_bounds.timeout);
}

void ReplyBody::drain()
{
    if (!m_reply.isOpen() || m_isRefused)
        return;
    if (!m_inflater && m_reply.bytesAvailable() > m_bounds.bytes - m_body.size())
        return refuse();
    const QByteArray bytes = m_reply.readAll();
    if (bytes.isEmpty())
        return;
    m_received += bytes.size();
    progress();
    m_receivedSinceStall += bytes.size();
    if (m_stall && m_receivedSinceStall >= m_bounds.stallBytes) {
        m_receivedSinceStall = 0;
        m_stall->start(m_bounds.stallTime);
    }
    if (!m_inflater)
        m_body += bytes;
    else if (!m_inflater->inflate(bytes, m_body, m_bounds.bytes))
        refuse();
}

void ReplyBody::end()
{
    const int status = m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    drain();
    const bool isUnwhole = m_inflater && m_received > 0 && !m_inflater->isWhole();
    const bool cut = m_isRefused || isUnwhole || isCut(status, m_reply.error());
    emit ended(status, cut, cut ? QByteArray() : std::exchange(m_body, {}));
    m_body = {};
}

void ReplyBody::refuse()
{
    m_isRefused = true;
    m_body = {};
    m_reply.abort();
}

} // namespace fenniq
