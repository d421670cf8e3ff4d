#pragma once

#include <QObject>

#include <chrono>

class QNetworkReply;

namespace fenniq {

/// The body of a reply, taken while it arrives, within a number of bytes and a deadline for the whole answer.
/// A reply that announces or brings more, or is not whole in time, is aborted: it ends as a cut connection
/// does, with an error, and its body is dropped at once.
class ReplyBody final : public QObject {
    Q_OBJECT

public:
    /// Bounds `reply`; call it at once after the request is sent. The body lives as long as the reply.
    static ReplyBody *bound(QNetworkReply &reply, qint64 bytes, std::chrono::milliseconds deadline);

    /// How many bytes have arrived so far.
    qint64 size() const { return m_body.size(); }
    /// Aborts the reply, when it is still under way.
    void refuse();

signals:
    /// The reply has finished, before any other receiver of its `finished` hears of it: with its HTTP status
    /// (0 for none), whether its connection failed or it was aborted, and its body (empty then).
    void ended(int status, bool isCut, const QByteArray &body);

private:
    ReplyBody(QNetworkReply &reply, qint64 bytes);

    void drain();
    QByteArray take();

    QNetworkReply &m_reply;
    const qint64 m_bytes;
    QByteArray m_body;
};

} // namespace fenniq
