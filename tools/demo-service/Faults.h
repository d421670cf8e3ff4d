#pragma once

#include "demo-service/Garble.h"

#include <QList>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace fenniq::demo {

/// One way for an answer to go wrong.
struct Fault {
    // The request takes effect; its answer is late or damaged.
    static Fault delay(std::chrono::milliseconds time) { return {.lateBy = time}; }
    /// The answer is made at once and sent after `Faults::release`.
    static Fault hold() { return {.held = true}; }
    static Fault garble(Garble how) { return {.garbled = how}; }
    /// The connection closes after this share of the body.
    static Fault cutOff(double share = 0.5) { return {.sentShare = share}; }
    /// This share of the body is sent, and the rest after `Faults::release`.
    static Fault stall(double share = 0.5) { return {.held = true, .sentShare = share}; }

    // The request has no effect; something else is answered.
    static Fault refuse(int code, const QString &message) { return reply(Reply::json({code, {}, message})); }
    /// Code 200 with this "data", encrypted as the endpoint would.
    static Fault data(const QJsonValue &data) { return reply(Reply::json({200, data})); }
    static Fault status(int status) { return reply({.status = status, .body = "<h1>Error</h1>"}); }
    static Fault body(const QByteArray &body) { return reply({.body = body}); }
    static Fault reply(const Reply &reply) { return {.instead = reply}; }
    /// The answer is `bytes` long, and made while it is sent. It starts as a JSON object, without a length.
    static Fault oversized(qint64 bytes = qint64(1) << 30) { return {.madeOnTheFly = bytes}; }
    /// The same answer, gzip-compressed: it inflates to `bytes`, a thousand times what arrives. The default
    /// outlasts any client's patience.
    static Fault inflating(qint64 bytes = qint64(1) << 40)
    {
        return {.madeOnTheFly = bytes, .isGzipped = true};
    }
    /// The answer goes out one byte at a time, this long apart.
    static Fault trickle(std::chrono::milliseconds pace = std::chrono::seconds(2)) { return {.pace = pace}; }

    /// The connection closes after the headers. (Closed any earlier, Qt would quietly send the request
    /// again.)
    static Fault drop() { return {.instead = Reply{.body = "dropped"}, .sentShare = 0}; }

    std::optional<Reply> instead = {};
    std::optional<Garble> garbled = {};
    std::chrono::milliseconds lateBy = {};
    bool held = false;
    std::optional<double> sentShare = {};
    std::optional<qint64> madeOnTheFly = {};
    bool isGzipped = false;
    std::chrono::milliseconds pace = {};
};

/// The faults in force, by path pattern (see `matches`; "*" is every path). Safe from any thread.
/// Faults set with `once` come first, oldest first; of those set with `always`, the newest holds.
class Faults {
public:
    void once(const QString &pattern, Fault fault);
    void always(const QString &pattern, Fault fault);
    /// Sends the answers held under the pattern, and holds no further ones.
    void release(const QString &pattern = "*");
    /// Removes the faults under the pattern, and sends what they held or delayed.
    void clear(const QString &pattern = "*");

    /// The fault that strikes one request.
    struct Strike {
        Fault fault = {};
        quint64 ticket = 0;
    };
    Strike strike(const QString &path);
    /// Blocks while the struck answer is held or delayed.
    void wait(const Strike &strike);
    /// Waits that long, or until the service shuts down; false then.
    bool pause(std::chrono::milliseconds time);
    /// Ends every wait, present and future.
    void shutDown();

private:
    struct Rule {
        QString pattern;
        Fault fault;
        bool once;
    };

    std::mutex m_mutex;
    std::condition_variable m_released;
    QList<Rule> m_rules;
    QHash<quint64, QString> m_waiting; ///< Paths by ticket.
    quint64 m_lastTicket = 0;
    bool m_shutDown = false;
};

} // namespace fenniq::demo
