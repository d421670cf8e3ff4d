#pragma once

#include "support/journey/Client.h"

namespace fenniq::test {

/// How a user gets to a stop from the one before: a tap on something, or several steps.
struct Way : std::function<void(Client &)> {
    using function::function;

    Way(const char *control)
        : function([control](Client &app) { app.tap(control); })
    {
    }
};

/// A page, sheet or tab, and those that are reached from it.
struct Stop {
    QString name; ///< Also that of its screenshot.
    Way way;
    QString view; ///< What must be on screen on arrival, as its controller names it.
    std::vector<Stop> further = {};
    /// What the tour does there before its screenshot, such as turning a feed.
    std::function<void(Client &)> lookAround = {};
};

/// Every stop of the app, in branches that each start from the tab bar. No branch depends on another.
const std::vector<Stop> &itinerary();

/// Gives the signed-in user something to show on every page.
void furnish(Client &app);

} // namespace fenniq::test
