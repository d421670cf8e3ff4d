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

    /// The one `T` of this run, for what a feature keeps beyond its pages. It is made from the context on
    /// first use.
    template <class T>
    T &shared()
    {
        std::shared_ptr<void> &slot = m_shared[typeid(T)];
        if (!slot)
            slot = std::make_shared<T>(*this);
        return *static_cast<T *>(slot.get());
    }

    Services &services;
    PJAlert toasts;
    PJProgressHUD hud;

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_shared;

public:
    Navigator navigator; ///< Last, so that the pages go before anything they use.
};

} // namespace fenniq
