#pragma once

#include "service/Answer.h"
#include "service/Request.h"
#include "service/network/Transfer.h"

#include <memory>

namespace fenniq {

struct WireState;

/// Lets the caller cancel a request. Dropping the handle does not.
class RequestHandle {
public:
    RequestHandle() = default;
    explicit RequestHandle(Transfer *transfer)
        : m_transfer(transfer)
    {
    }

    /// True from sending until the completion starts or the request is cancelled.
    bool isPending() const { return m_transfer && m_transfer->isPending(); }

    /// Aborts the transfer and destroys the completion without running it.
    void cancel()
    {
        if (m_transfer)
            m_transfer->cancel();
    }

private:
    QPointer<Transfer> m_transfer;
};

/// Sends every request of the app. Main thread only.
class Sender {
public:
    /// `state` is asked anew for each request, so that each carries the token and handshake of its moment.
    explicit Sender(std::function<WireState()> state);
    ~Sender();

    /// Sends `request`. The completion runs once, and never before this call has returned. When `owner` (not
    /// null) dies first, the completion is destroyed with it, unrun.
    RequestHandle send(const Request &request, QObject *owner, Completion completion = {});

    /// Whether no request is under way.
    bool isIdle() const { return m_transfers.children().isEmpty(); }

    /// Shortens every deadline to `deadline` at most, for a test that can't wait for the real ones.
    void setLongestDeadline(std::chrono::milliseconds deadline) { m_longestDeadline = deadline; }

    /// The plugin for all answers that are not plain.
    void setResponsePlugin(ResponsePlugin plugin) { m_plugin = std::move(plugin); }

private:
    std::function<WireState()> m_state;
    ResponsePlugin m_plugin;
    std::chrono::milliseconds m_longestDeadline = std::chrono::milliseconds::max();
    std::unique_ptr<QNetworkAccessManager> m_network;
    QObject m_transfers; ///< Their parent; declared last, so that they end before the network does.
};

} // namespace fenniq
