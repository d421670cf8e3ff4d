#pragma once

#include "demo-service/Call.h"
#include "demo-service/Wire.h"

#include <memory>
#include <mutex>

namespace fenniq::demo {

/// The world, locked for as long as this lives: `service.world()->me().coins = 5;`
class LockedWorld {
public:
    LockedWorld(std::recursive_mutex &mutex, World &world)
        : m_lock(mutex)
        , m_world(world)
    {
    }

    World *operator->() const { return &m_world; }
    World &operator*() const { return m_world; }

private:
    std::unique_lock<std::recursive_mutex> m_lock;
    World &m_world;
};

/// Where the files of endpoints/ put their routes. Paths are patterns (see `matches`).
class Site {
public:
    /// Returns the answer's "data", or calls `refuse`.
    using ApiHandler = std::function<QJsonValue(Call &)>;
    /// Runs without the world's lock, so that slow work blocks nobody. It may call `refuse` too.
    using RawHandler = std::function<Reply(const Received &)>;

    struct Route {
        Host host;
        QString pattern;
        RawHandler handler;
        QString key; ///< Encrypts the "data" of the route's JSON answers; empty leaves it plain.
    };

    explicit Site(const Addresses &addresses) { m_world.urls = addresses; }

    /// A POST to the API by a signed-in user.
    void api(const QString &path, ApiHandler handler);
    /// A POST to the API that needs no token.
    void openApi(const QString &path, ApiHandler handler);
    void raw(Host host, const QString &pattern, RawHandler handler, const QString &key = {});
    /// A web page in the house style on the pages' host, whose address is returned. `body` is HTML.
    QString page(const QString &path, const QString &title, const QString &body);
    /// Keeps something that runs beside the routes, such as a socket server, until the service stops.
    void keep(std::shared_ptr<void> companion) { m_companions.push_back(std::move(companion)); }

    LockedWorld world() { return {m_mutex, m_world}; }
    const Route *route(Host host, const QString &path) const;

private:
    std::recursive_mutex m_mutex;
    World m_world;
    std::vector<Route> m_routes;
    std::vector<std::shared_ptr<void>> m_companions; // Last, so that they stop while the world is there.
};

/// A whole web page in the house style. `body` is HTML; the title is plain text.
Reply htmlPage(const QString &title, const QString &body);

/// Calls `installName(site)` for every file endpoints/Name.cpp. The build writes this function.
void installEndpoints(Site &site);

} // namespace fenniq::demo
