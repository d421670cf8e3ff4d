#pragma once

#include "demo-service/http/Message.h"
#include "demo-service/world/World.h"

#include <QJsonArray>

namespace fenniq::demo {

/// Ends a handler with an answer whose code is not 200.
struct Refusal {
    int code;
    QString message;
};

[[noreturn]] void refuse(const QString &message, int code = 400);

/// What the handler of an API request works with. The world is locked while it runs.
///
/// The accessors refuse the request when a parameter is missing or of the wrong type, or names nothing
/// that exists: a client's mistake shows, and a handler needs no checks of its own for them.
class Call {
public:
    Call(World &theWorld, const Received &theRequest)
        : world(theWorld)
        , request(theRequest)
    {
    }

    World &world;
    const Received &request;

    /// The account that the request's token belongs to; without one, the answer is code 401.
    Account &me() const { return account(login().accountCode); }
    const World::Login &login() const;

    bool has(const QString &name) const { return request.parameters.contains(name); }
    QString text(const QString &name) const;
    qint64 integer(const QString &name) const;
    double number(const QString &name) const;

    Video &video(qint64 id) const;
    Account &account(const QString &code) const;

    /// The page of `items` that "page" and "page_size" ask for, as {"current_page", "total", "data"}.
    template <typename Items, typename ToJson = std::identity>
    QJsonObject page(const Items &items, ToJson toJson = {}) const
    {
        const auto total = qint64(items.size());
        const qint64 number = std::clamp<qint64>(integer("page"), 1, 1'000'000);
        const qint64 size = std::clamp<qint64>(integer("page_size"), 1, 100);
        QJsonArray data;
        for (qint64 i = (number - 1) * size; i < std::min(number * size, total); ++i)
            data.append(toJson(items[i]));
        return {{"current_page", number}, {"total", total}, {"data", data}};
    }

    /// The video as the signed-in user sees it in a list.
    QJsonObject json(const Video &video) const;
    /// The same, wrapped as an item of a feed: {"type": "v", "video": ...}.
    QJsonObject feedItem(const Video &video) const;
    /// The short record of a user, as the signed-in user sees it.
    QJsonObject json(const Account &user) const;
};

/// A JSON list with one entry for each of `items`.
template <typename Items, typename ToJson>
QJsonArray jsonList(const Items &items, ToJson toJson)
{
    QJsonArray list;
    for (const auto &item : items)
        list.append(toJson(item));
    return list;
}

} // namespace fenniq::demo
