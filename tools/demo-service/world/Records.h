#pragma once

#include "demo-service/world/World.h"

/// The world's things as the API writes them.
namespace fenniq::demo {

/// "yyyy-MM-dd HH:mm:ss" in the service's zone.
QString serverTime(const QDateTime &time = QDateTime::currentDateTimeUtc());
QDateTime minutesAgo(qint64 minutes);

/// With the viewer's rights, "auth_err".
QJsonObject videoRecord(World &world, const Video &video, const Account &viewer);
QJsonObject shortUserRecord(const Account &user, const Account &viewer);
/// What anyone may know of a user: the short record, the introduction and the counters.
QJsonObject profileRecord(const World &world, const Account &user, const Account &viewer);
/// What users are told about themselves.
QJsonObject ownRecord(const World &world, const Account &user);
/// A banner or tile that leads somewhere.
QJsonObject linkRecord(const QString &title, const QString &cover, const QString &scheme,
                       const QString &link = "");

} // namespace fenniq::demo
