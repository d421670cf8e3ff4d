#pragma once

#include "Itinerary.h"

#include "support/journey/Journey.h"

#include <QSet>

namespace fenniq::test {

/// Walks the itinerary.
class Tourist : public Journey {
protected:
    void SetUp() override;

    /// Goes to `stop`, checks that it is there, walks on to the stops beyond it, and comes back.
    void walk(const Stop &stop);
    /// Runs on the page from which `stop` is about to be entered.
    virtual void beforeEntering(const Stop &) {}
    virtual void onArrival(const Stop &) {}

    /// Whether the stop at hand is the first of its branch.
    bool isSettingOut() const { return m_path.isEmpty(); }
    /// Waits until every request is answered and nothing moves.
    void awaitQuiet();
    /// How many pages, sheets and alerts are open.
    qsizetype depth() const;
    /// Leaves pages, as a user would, until that many are open.
    void goBackTo(qsizetype wanted);
    /// Takes back the update that a stop may have offered, which would greet the next launch.
    void withdrawUpdate();
    /// Starts the app afresh and returns to the page from which the next stop is entered.
    void retrace();
    /// The views that are on screen, inner ones too.
    QSet<QString> shownViews() const;

private:
    QList<const Stop *> m_path;
    QJsonObject m_release;
};

} // namespace fenniq::test
