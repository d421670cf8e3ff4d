#pragma once

#include "service/Services.h"
#include "ui/feedback/PJAlert.h"
#include "ui/feedback/PJProgressHUD.h"
#include "ui/navigation/Navigator.h"

namespace fenniq {

/// All that a page may use. The app makes one and hands it to every controller.
struct Context {
    explicit Context(Services &services)
        : services(services)
        , navigator(*this)
    {
    }

    Services &services;
    PJAlert toasts;
    PJProgressHUD hud;
    Navigator navigator; ///< Last, so that the pages go before anything they use.
};

} // namespace fenniq
