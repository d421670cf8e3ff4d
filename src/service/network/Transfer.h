#pragma once

#include "service/Answer.h"

#include <QPointer>

#include <chrono>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace fenniq {

struct Request;
struct WireRequest;

using Completion = std::function<void(const Answer &)>;

/// Rewrites an answer, and acts on it, before the completion sees it.
using ResponsePlugin = std::function<Answer(Answer)>;

/// One request on its way. It deletes itself when it is over.
class Transfer final : public QObject {
public:
    Transfer(QObject *owner, Completion completion, ResponsePlugin plugin, QObject *parent);

    /// Sends the request. Its deadline is cut to `longestDeadline`, when that is shorter.
    void start(QNetworkAccessManager &network, const Request &request, WireRequest wire,
               std::chrono::milliseconds longestDeadline);
    /// Ends in a failure, but not before the caller has its handle.
    void failSoon();
    void cancel();

    bool isPending() const { return !m_isOver; }

private:
    void finish(Answer answer);

    Completion m_completion;
    ResponsePlugin m_plugin;
    QNetworkReply *m_reply = nullptr;
    bool m_isOver = false;
};

} // namespace fenniq
