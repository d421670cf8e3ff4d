/*
 * Reads the clipboard text as a dictionary and copies its two codes into the stored defaults,
 * unless a channel code of more than two characters is already there.
 */
#include "features/launch/Attribution.h"

#include "core/Text.h"
#include "platform/Platform.h"
#include "service/StoredKeys.h"

namespace fenniq {

void readInstallAttribution(Platform &platform)
{
    Defaults &defaults = *platform.defaults;
    if (characterCount(defaults.value(DefaultsKey::kChannelCode).toString()) > 2)
        return;

    // Text that yields no dictionary becomes an empty object, so neither test below passes and
    // nothing is stored.
    const QJsonObject record = toDictionary(platform.clipboard->text()).value_or(QJsonObject());
    if (const QJsonValue invite = record["invite_code"]; invite.isString())
        defaults.setValue(DefaultsKey::kParentCode, invite);
    if (const QJsonValue channel = record["channel_code"]; channel.isString())
        defaults.setValue(DefaultsKey::kChannelCode, channel);
}

} // namespace fenniq
