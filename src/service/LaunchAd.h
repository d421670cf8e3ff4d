#pragma once

#include "service/models/ConfigModels.h"

namespace fenniq {

class Defaults;

/// The launch advertisement. Each registration names the one that the next launch shows.
struct LaunchAd {
    QString picture;
    QString scheme;
    QString link;
    qint64 seconds = 0; ///< Until it can be skipped; at least 1.

    static std::optional<LaunchAd> stored(const Defaults &defaults);
    static void store(Defaults &defaults, const RegisterConfigModel &registration);

    /// Leaves this advertisement's link for the home page to follow. It is kept apart from the stored
    /// advertisement, which by then is the next launch's.
    void leaveLink(Defaults &defaults) const;
    /// The `scheme` and `link` that a tap has left, once.
    static std::optional<VADModel> takeLink(Defaults &defaults);
};

} // namespace fenniq
