#pragma once

#include <QObject>

#include <chrono>
#include <memory>

class QNetworkReply;
class QNetworkRequest;
class QTimer;

namespace fenniq {

class Inflater;

/// How much of a reply is taken, and for how long it may go on.
struct ReplyBounds {
    qint64 bytes; ///< Of the body, inflated.
    /// Without any progress: no byte sent or received, no connection made.
    std::chrono::milliseconds timeout;
    /// For the whole answer, from sending.
    std::chrono::milliseconds deadline;
    /// A download that brings less than `stallBytes` in this time has stalled. Zero: no such rule.
    std::chrono::milliseconds stallTime{};
    qint64 stallBytes = 0;
};

/// The body of a reply, taken while it arrives, within its bounds. A reply that announces or brings more,
/// inflates to more, or outlasts a time, is aborted: it ends as a cut connection does, with an error, and its
/// body is dropped at once. Each time ends no earlier than it says.
class ReplyBody final : public QObject {
    Q_OBJECT

public:
    /// Readies a request whose reply is to be bound: it asks for gzip, which the body inflates itself, within
    /// its bounds. (Qt's own inflation reads on past any limit.)
    static void prepare(QNetworkRequest &request);
    /// Bounds `reply`, whose request was prepared; call it at once after the request is sent. The body lives
    /// as long as the reply.
    static ReplyBody *bound(QNetworkReply &reply, const ReplyBounds &bounds);

    ~ReplyBody() override;

    /// How many bytes have arrived so far, before any inflation.
    qint64 received() const { return m_received; }

signals:
    /// The reply has finished, before any other receiver of its `finished` hears of it: with its HTTP status
    /// (0 for none), whether its connection failed or it was aborted, and its body (empty then).
    void ended(int status, bool isCut, const QByteArray &body);

private:
    ReplyBody(QNetworkReply &reply, const ReplyBounds &bounds);

    QTimer *startClock(std::chrono::milliseconds time);
    void watch();
    void drain();
    void progress();
    void end();
    /// Aborts the reply, when it is still under way.
    void refuse();

    QNetworkReply &m_reply;
    const ReplyBounds m_bounds;
    QByteArray m_body;
    std::unique_ptr<Inflater> m_inflater; ///< For a compressed body.
    qint64 m_received = 0;
    qint64 m_receivedSinceStall = 0;
    bool m_isRefused = false;
    bool m_isSent = false;
    QTimer *m_idle = nullptr;
    QTimer *m_deadline = nullptr;
    QTimer *m_stall = nullptr;
};

} // namespace fenniq
