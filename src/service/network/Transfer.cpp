#include "service/network/Transfer.h"

#include "platform/Sockets.h"
#include "service/network/ReplyBounds.h"
#include "service/network/Wire.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace fenniq {
namespace {

// Method, path and status only: bodies and queries hold tokens, signatures and phone numbers.
Q_LOGGING_CATEGORY(requestLog, "fenniq.requests", QtInfoMsg)

/// Qt writes a body in pieces of this size.
constexpr qsizetype kWriteSize = 16 << 10;

/// A body that can't be read a second time. When a connection closes before the answer, Qt silently sends the
/// request again, even a POST that the server has carried out; it fails instead if it can't rewind the body.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
        , m_rest(m_bytes)
    {
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return !m_isStarted; }
    qint64 bytesAvailable() const override { return m_rest.size(); }

private:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_rest.isEmpty())
            return -1;
        const qint64 size = std::min<qint64>(maxSize, m_rest.size());
        std::copy_n(m_rest.constData(), size, data);
        m_rest = m_rest.sliced(size);
        m_isStarted = true;
        return size;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

    const QByteArray m_bytes;
    QByteArrayView m_rest;
    bool m_isStarted = false;
};

QNetworkReply *postOnce(QNetworkAccessManager &network, WireRequest wire)
{
    wire.head.setHeader(QNetworkRequest::ContentLengthHeader, wire.body.size());
    wire.head.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *body = new OneShotBody(std::move(wire.body));
    QNetworkReply *reply = network.post(wire.head, body);
    body->setParent(reply);
    return reply;
}

} // namespace

Transfer::Transfer(QObject *owner, Completion completion, ResponsePlugin plugin, QObject *parent)
    : QObject(parent)
    , m_completion(std::move(completion))
    , m_plugin(std::move(plugin))
{
    // The request itself goes on: a like or a purchase must not depend on its page staying open.
    connect(owner, &QObject::destroyed, this, [this] { std::exchange(m_completion, {}); });
}

void Transfer::start(QNetworkAccessManager &network, const Request &request, WireRequest wire,
                     std::chrono::milliseconds longestDeadline)
{
    const bool isGet = request.method == Request::Method::Get;
    const bool isLarge = wire.body.size() > kWriteSize;
    const auto deadline =
        std::min(limits::deadlineWithBody(request.deadline, wire.body.size()), longestDeadline);
    if (isGet)
        m_reply = network.get(wire.head);
    else if (request.isRepeatable)
        m_reply = network.post(wire.head, wire.body);
    else
        m_reply = postOnce(network, std::move(wire));
    m_reply->setParent(this);
    const ReplyBody *body = ReplyBody::bound(
        *m_reply, {.bytes = request.answerBytes, .timeout = request.timeout, .deadline = deadline});
    if (isLarge)
        connect(m_reply, &QNetworkReply::requestSent, this, disableSendDelay);

    connect(body, &ReplyBody::ended, this,
            [this, isGet, path = request.path](int status, bool isCut, const QByteArray &bytes) {
                Answer answer = status == 0 || isCut ? Answer() : fromWire(status, bytes);
                qCDebug(requestLog, "%s %s: %d", isGet ? "GET" : "POST", qUtf8Printable(path), answer.status);
                finish(std::move(answer));
            });
}

void Transfer::failSoon()
{
    QMetaObject::invokeMethod(
        this, [this] { finish({}); }, Qt::QueuedConnection);
}

void Transfer::cancel()
{
    if (std::exchange(m_isOver, true))
        return;
    deleteLater();
    if (m_reply)
        m_reply->abort(); // Its end finds this over.
    std::exchange(m_completion, {});
}

void Transfer::finish(Answer answer)
{
    if (m_isOver)
        return;
    deleteLater();
    // The plugin goes first. What it sets off may yet cancel this request or end its owner.
    if (m_plugin)
        answer = m_plugin(std::move(answer));
    m_isOver = true;
    if (const Completion completion = std::exchange(m_completion, {}))
        completion(answer);
}

} // namespace fenniq
