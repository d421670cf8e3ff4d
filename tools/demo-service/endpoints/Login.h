#pragma once

#include <QHash>
#include <QString>

namespace fenniq::demo {

/// The SMS codes that are still good, by phone number. None is really sent: the service prints them.
struct SmsCodes {
    QHash<QString, QString> byPhone;
};

} // namespace fenniq::demo
