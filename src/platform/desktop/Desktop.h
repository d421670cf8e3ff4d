#pragma once

#include "platform/Browser.h"
#include "platform/Clipboard.h"
#include "platform/IdleTimer.h"
#include "platform/Sound.h"

namespace fenniq {

class DesktopClipboard final : public Clipboard {
public:
    QString text() const override;
    void setText(const QString &text) override;
};

class DesktopBrowser final : public Browser {
    bool launch(const QUrl &url) override;
};

/// Plays from the desktop's sound theme; silent on a desktop that has no player for it.
class DesktopSound final : public Sound {
public:
    void playConfirmation() override;
};

/// Asks the desktop's screen saver, which forgets the request when this process leaves the bus.
class DesktopIdleTimer final : public IdleTimer {
public:
    void switchOff() override;
};

} // namespace fenniq
