/*
 * Runs one HTTP server per host and answers their requests from one shared site. answer() opens
 * the envelope, finds the route, draws at most one fault, builds and seals the reply, logs the
 * request and then applies what the fault does to timing or length. The log has its own mutex,
 * since server threads add to it while other threads may read it.
 */
#include "demo-service/DemoService.h"

#include "demo-service/http/HttpServer.h"
#include "demo-service/world/Samples.h"

namespace fenniq::demo {
namespace {

Reply replyOf(const Site::Route *route, const Received &request)
{
    try {
        return route ? route->handler(request) : Reply::error(404);
    } catch (const Refusal &refusal) {
        return Reply::json({refusal.code, {}, refusal.message});
    }
}

} // namespace

DemoService::DemoService(Log log)
    : m_log(log)
{
    // The servers must exist before the site, whose addresses come from their origins. They start
    // last, once the samples and endpoints that requests rely on are in place.
    for (const Host host : {Host::Api, Host::Pictures, Host::Videos, Host::Uploads, Host::Pages})
        m_servers[host] = std::make_unique<HttpServer>();
    m_site = std::make_unique<Site>(Addresses{url(Host::Api), url(Host::Pictures), url(Host::Videos),
                                              url(Host::Uploads), url(Host::Pages)});
    addSamples(*world());
    installEndpoints(*m_site);
    for (const auto &[host, server] : m_servers) {
        server->start([this, host = host](Received request) {
            request.host = host;
            return answer(std::move(request));
        });
    }
}

DemoService::~DemoService()
{
    // Wakes the answers still waiting in m_faults before the members are destroyed; a held one
    // would otherwise wait without end.
    m_faults.shutDown();
}

QString DemoService::url(Host host, const QString &path) const
{
    return m_servers.at(host)->origin() + path;
}

QList<Received> DemoService::requests(const QString &pattern) const
{
    const std::lock_guard lock(m_requestsMutex);
    QList<Received> found = m_requests;
    found.removeIf([&](const Received &request) { return !matches(pattern, request.path); });
    return found;
}

void DemoService::forgetRequests()
{
    const std::lock_guard lock(m_requestsMutex);
    m_requests.clear();
}

Reply DemoService::answer(Received request)
{
    wire::openEnvelope(request);
    const Site::Route *route = m_site->route(request.host, request.path);
    const Faults::Strike strike = m_faults.strike(request.path);
    const Fault &fault = strike.fault;

    Reply reply = sealed(fault.instead ? *fault.instead : replyOf(route, request),
                         route ? route->key : wire::payloadKey, fault.garbled);
    // Logging moves the request away, so it has to follow the handler.
    if (m_log == Log::Keep) {
        const std::lock_guard lock(m_requestsMutex);
        m_requests.append(std::move(request));
    }

    if (fault.madeOnTheFly) {
        reply.body.clear();
        reply.madeOnTheFly = fault.madeOnTheFly;
        reply.isGzipped = fault.isGzipped;
    } else if (fault.pace.count() > 0) {
        reply.beforeEachByte = [this, pace = fault.pace] { return m_faults.pause(pace); };
    }
    if (fault.sentShare && !reply.body.isEmpty()) {
        // For a body of 200 bytes and a share of 0.5 the break comes after 100. The wait moves to
        // that point, and its result is true for a stall, which sends the rest, and false for a
        // cut.
        reply.breakAfter = qsizetype(double(reply.body.size()) * *fault.sentShare);
        reply.atBreak = [this, strike] {
            m_faults.wait(strike);
            return strike.fault.held;
        };
    } else {
        m_faults.wait(strike);
    }
    return reply;
}

} // namespace fenniq::demo
