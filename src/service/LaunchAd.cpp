#include "service/LaunchAd.h"

#include "core/Text.h"
#include "platform/Defaults.h"

namespace fenniq {
namespace {

const QString kPictureKey = QStringLiteral("AdDataUrl");
const QString kLinkKey = QStringLiteral("ADHref");
const QString kSchemeKey = QStringLiteral("SCHEMM");
const QString kSecondsKey = QStringLiteral("ADSecs");
const QString kTappedKey = QStringLiteral("FIRSTGO");
const QString kTappedLinkKey = QStringLiteral("TappedAdLink");

constexpr qint64 kSecondsWhenUnknown = 5;
constexpr qint64 kSecondsWhenTooFew = 3;

} // namespace

std::optional<LaunchAd> LaunchAd::stored(const Defaults &defaults)
{
    const auto text = [&](const QString &key) { return defaults.value(key).toString(); };
    if (text(kPictureKey).isEmpty())
        return std::nullopt;
    const qint64 seconds = toInteger(text(kSecondsKey)).value_or(kSecondsWhenUnknown);
    return LaunchAd{text(kPictureKey), text(kSchemeKey), text(kLinkKey),
                    seconds < 1 ? kSecondsWhenTooFew : seconds};
}

void LaunchAd::store(Defaults &defaults, const RegisterConfigModel &registration)
{
    const StartupConfig startup = registration.startup.value_or(StartupConfig());
    defaults.setText(kPictureKey, startup.cover);
    defaults.setText(kLinkKey, startup.link);
    defaults.setText(kSchemeKey, startup.scheme);
    defaults.setText(kSecondsKey, registration.skip);
}

void LaunchAd::leaveLink(Defaults &defaults) const
{
    defaults.setValue(kTappedLinkKey, QJsonObject{{"scheme", scheme}, {"link", link}});
    defaults.setText(kTappedKey, "1");
}

std::optional<VADModel> LaunchAd::takeLink(Defaults &defaults)
{
    if (defaults.text(kTappedKey) != "1")
        return std::nullopt;
    defaults.setText(kTappedKey, "0");
    return fromJson<VADModel>(defaults.value(kTappedLinkKey));
}

} // namespace fenniq
