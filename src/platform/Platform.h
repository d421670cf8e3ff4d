#pragma once

#include "core/Result.h"
#include "platform/Album.h"
#include "platform/Browser.h"
#include "platform/Camera.h"
#include "platform/Clipboard.h"
#include "platform/Defaults.h"
#include "platform/Folders.h"
#include "platform/IdleTimer.h"
#include "platform/Secrets.h"
#include "platform/Sound.h"

#include <memory>

namespace fenniq {

/// Everything the app asks of the machine it runs on. A test replaces the members it wants to watch.
struct Platform {
    Folders folders;
    std::unique_ptr<Defaults> defaults;
    std::unique_ptr<Secrets> secrets;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<Album> album;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<Sound> sound;
    std::unique_ptr<IdleTimer> idleTimer;

    /// The Linux desktop. With a `profile` folder all state lives under it and the keychain is left alone.
    /// Fails when the app's folders can't be written.
    static Result<Platform> create(const std::optional<QString> &profile = std::nullopt);
};

} // namespace fenniq
