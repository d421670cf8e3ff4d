#pragma once

#include "demo-service/Faults.h"
#include "demo-service/Site.h"

#include <QStringList>

#include <map>

namespace fenniq::demo {

class HttpServer;

/// A stand-in for the servers, running on threads of its own from construction to destruction.
/// Every instance has its own ports and its own world. All of it is safe to use from any thread.
class DemoService {
public:
    enum class Log { Keep, Discard };

    explicit DemoService(Log log = Log::Keep);
    ~DemoService();

    /// The built-in server lines for a client's configuration.
    QStringList lines() const { return {url(Host::Api)}; }
    QString url(Host host, const QString &path = {}) const;

    LockedWorld world() { return m_site->world(); }
    Faults &faults() { return m_faults; }

    /// The requests under a path pattern (see `matches`), oldest first. A request is listed once it has
    /// taken effect, even while its answer is held.
    QList<Received> requests(const QString &pattern = "*") const;
    qsizetype count(const QString &pattern) const { return requests(pattern).size(); }
    void forgetRequests();

private:
    Reply answer(Received request);

    const Log m_log;
    mutable std::mutex m_requestsMutex;
    QList<Received> m_requests;
    Faults m_faults;
    std::unique_ptr<Site> m_site;
    std::map<Host, std::unique_ptr<HttpServer>> m_servers;
};

} // namespace fenniq::demo
