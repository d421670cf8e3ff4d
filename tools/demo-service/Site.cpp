/*
 * Keeps one table of routes and finds the route that answers a request. The ways to register build
 * on each other: api puts a sign-in check in front of openApi, which wraps the handler in the
 * checks shared by API calls and stores it through raw; page stores a fixed HTML answer the same
 * way. The table itself is not locked, so registration has to be over before requests are looked
 * up from other threads.
 */
#include "demo-service/Site.h"

namespace fenniq::demo {

void Site::api(const QString &path, ApiHandler handler)
{
    // The result of me() is dropped on purpose: the call turns away a request without a signed-in
    // user before the handler runs.
    openApi(path, [handler = std::move(handler)](Call &call) {
        call.me();
        return handler(call);
    });
}

void Site::openApi(const QString &path, ApiHandler handler)
{
    const auto answer = [this, handler = std::move(handler)](const Received &request) {
        if (request.method != "POST")
            return Reply::error(405);
        if (request.undecryptable)
            refuse("无法解析请求数据", 422);
        // The lock is held until the answer is built, so a handler sees and changes the world as
        // one step. The mutex is recursive, so a handler may call world() again.
        const LockedWorld locked = world();
        if (request.handshake && !locked->accepts(*request.handshake))
            refuse("握手信息无效", 412);
        Call call(*locked, request);
        return Reply::json({200, handler(call)});
    };
    raw(Host::Api, path, answer, wire::payloadKey);
}

void Site::raw(Host host, const QString &pattern, RawHandler handler, const QString &key)
{
    // The same pattern may stand on two hosts, but not twice on one.
    const auto same = [&](const Route &route) { return route.host == host && route.pattern == pattern; };
    if (std::ranges::any_of(m_routes, same))
        throw std::logic_error("two endpoints for " + pattern.toStdString());
    m_routes.push_back({host, pattern, std::move(handler), key});
}

QString Site::page(const QString &path, const QString &title, const QString &body)
{
    raw(Host::Pages, path, [=](const Received &) { return htmlPage(title, body); });
    return world()->urls.pages + path;
}

const Site::Route *Site::route(Host host, const QString &path) const
{
    const Route *best = nullptr;
    for (const Route &route : m_routes) {
        if (route.host == host && matches(route.pattern, path)
            && (!best || route.pattern.size() > best->pattern.size()))
            best = &route;
    }
    return best;
}

Reply htmlPage(const QString &title, const QString &body)
{
    const QString page = R"(<!doctype html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>%1</title>
<meta name="viewport" content="width=device-width, initial-scale=1"><link rel="icon" href="data:,">
<style>
body { max-width: 560px; margin: 0 auto; padding: 24px 20px; background: #1c0c3d; color: #d9d2ee;
       font: 15px/1.7 "Noto Sans CJK SC", sans-serif }
h1 { margin: 0 0 12px; font-size: 22px; color: #fff }
h2 { margin: 0; font-size: 16px; color: #fff }
section { margin: 14px 0; padding: 14px 16px; border-radius: 14px; background: #ffffff12 }
section p { margin: 4px 0 0 }
a { color: #ffb528 }
button, .button { display: block; box-sizing: border-box; width: 100%; margin: 20px 0; padding: 12px;
       border: 0; border-radius: 24px; background: #d5695f; color: #fff; font: inherit;
       text-align: center; text-decoration: none; cursor: pointer }
footer { margin-top: 28px; font-size: 12px; text-align: center; opacity: .5 }
</style></head><body><h1>%1</h1>%2<footer>Fenniq 演示服务 · 示例页面</footer></body></html>)";
    // Both values go into one arg call, so a "%1" inside the body stays as it is. Only the title
    // is escaped.
    return Reply::bytes("text/html; charset=utf-8", page.arg(title.toHtmlEscaped(), body).toUtf8());
}

} // namespace fenniq::demo
