#pragma once

#include "core/Address.h"

namespace fenniq {

/// The system's web browser.
class Browser {
public:
    virtual ~Browser() = default;

    /// Opens `address` if it is a web address; false when it is not, or when no browser took it.
    bool open(const QString &address)
    {
        const auto url = Address::web(address);
        return url && launch(*url);
    }

private:
    virtual bool launch(const QUrl &url) = 0;
};

} // namespace fenniq
