/*
 * Turns the machine name from uname into a model name by a fixed table, and answers the notch
 * question from that model name.
 */
#include "platform/DeviceModel.h"

#include <QHash>

#include <sys/utsname.h>

namespace fenniq {

QString machineIdentifier()
{
    // Zeroed, so that the machine name is empty if uname fails.
    utsname system{};
    uname(&system);
    return QString::fromLatin1(system.machine);
}

QString deviceModelName(const QString &identifier)
{
    static const QHash<QString, QString> names{
        {"iPhone6,1", "iPhone5S"},     {"iPhone6,2", "iPhone5S"},     {"iPhone7,1", "iPhone6Plus"},
        {"iPhone7,2", "iPhone6"},      {"iPhone8,1", "iPhone6S"},     {"iPhone8,2", "iPhone6SPlus"},
        {"iPhone8,4", "iPhoneSE"},     {"iPhone9,1", "iPhone7"},      {"iPhone9,2", "iPhone7Plus"},
        {"iPhone10,1", "iPhone8"},     {"iPhone10,4", "iPhone8"},     {"iPhone10,2", "iPhone8Plus"},
        {"iPhone10,5", "iPhone8Plus"}, {"iPhone10,3", "iPhoneX"},     {"iPhone10,6", "iPhoneX"},
        {"iPhone11,2", "iPhoneXS"},    {"iPhone11,4", "iPhoneXSMax"}, {"iPhone11,6", "iPhoneXSMax"},
        {"iPhone11,8", "iPhoneXR"},    {"i386", "Simulator"},         {"x86_64", "Simulator"},
    };
    return names.value(identifier, identifier);
}

bool isIPhoneXFamily(const QString &identifier)
{
    // Comparing model names lets identifiers share an entry: "iPhone10,3" and "iPhone10,6" both
    // become iPhoneX and give true. An unlisted identifier such as "aarch64" comes back unchanged
    // and matches none.
    return QStringList{"iPhoneX", "iPhoneXS", "iPhoneXSMax", "iPhoneXR"}.contains(
        deviceModelName(identifier));
}

} // namespace fenniq
