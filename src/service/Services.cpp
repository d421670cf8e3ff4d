#include "service/Services.h"

#include "service/network/Wire.h"

namespace fenniq {
namespace {

WireState wireStateOf(const Services &services)
{
    return {.apiBase = services.prodValue.kProdUrlBase,
            .configuration = services.appInfo.app_sysMsg,
            .payloadKey = services.settings.payloadKey,
            .handshake = services.session.currentHandshake(),
            .tokenBlob = services.session.tokenBlob(),
            .userCode = services.userModel.user().code};
}

} // namespace

Services::Services(Settings appSettings, Platform appPlatform)
    : settings(std::move(appSettings))
    , platform(std::move(appPlatform))
    , sender([this] { return wireStateOf(*this); })
    , session(settings, platform, appInfo, userModel, sender)
    , aesPlugin(settings.payloadKey, session, sender)
    , pictures({.resourceFolder = platform.folders.launchResources(),
                .cacheFolder = platform.folders.cache + "/pictures",
                .imageKey = settings.imageKey,
                .header = {settings.imageHeaderName.toUtf8(), settings.imageHeaderValue.toUtf8()}})
{
}

} // namespace fenniq
