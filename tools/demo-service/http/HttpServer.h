#pragma once

#include "demo-service/http/Message.h"

#include <memory>

namespace fenniq::demo {

/// One HTTP server on a free loopback port. Every connection has its own thread, so an answer that is
/// held back delays no other. Destroying the server cuts its connections instead of waiting for them.
class HttpServer {
public:
    using Handler = std::function<Reply(Received)>;

    /// Takes a port; throws std::runtime_error when there is none.
    HttpServer();
    ~HttpServer();

    QString origin() const;
    void start(const Handler &handler);

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
};

} // namespace fenniq::demo
