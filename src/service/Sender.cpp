#include "service/Sender.h"

#include "service/network/Wire.h"

#include <QNetworkAccessManager>

namespace fenniq {

Sender::Sender(std::function<WireState()> state)
    : m_state(std::move(state))
    , m_network(std::make_unique<QNetworkAccessManager>())
{
}

Sender::~Sender() = default;

RequestHandle Sender::send(const Request &request, QObject *owner, Completion completion)
{
    Q_ASSERT(owner);
    auto *transfer =
        new Transfer(owner, std::move(completion), request.isAnswerPlain ? nullptr : m_plugin, &m_transfers);
    if (auto wire = toWire(request, m_state()))
        transfer->start(*m_network, request, std::move(*wire), m_longestDeadline);
    else
        transfer->failSoon();
    return RequestHandle(transfer);
}

} // namespace fenniq
