#pragma once

#include "core/Settings.h"
#include "platform/Platform.h"
#include "service/AESPlugin.h"
#include "service/AppInfo.h"
#include "service/ProdValue.h"
#include "service/Sender.h"
#include "service/Session.h"
#include "service/UserModel.h"
#include "service/pictures/PictureLoader.h"

namespace fenniq {

/// The objects that live as long as the app. The app makes one set and hands it to its controllers; each test
/// makes its own.
struct Services {
    Services(Settings appSettings, Platform appPlatform);
    Q_DISABLE_COPY_MOVE(Services)

    const Settings settings;
    Platform platform;
    ProdValue prodValue;
    AppInfo appInfo;
    UserModel userModel;
    SystemMsg systemMsg;
    Sender sender;
    Session session;
    AESPlugin aesPlugin;
    PictureLoader pictures;
};

} // namespace fenniq
