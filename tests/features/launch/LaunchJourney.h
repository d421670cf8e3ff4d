/*
 * Gives the launch tests the service's paths at which they inject faults, and a check for launches
 * that must fail. That check can be repeated within one test, since each call launches anew.
 */
#pragma once

#include "app/QVX_TabBarViewController.h"
#include "support/journey/Journey.h"

namespace fenniq::test {

using demo::Fault;
using demo::Garble;

inline const QString kPing = "/ping";
inline const QString kVersion = "/app/api/site/version";
inline const QString kRegistration = "/app/api/auth/login/device";
inline const QString kUserInfo = "/app/api/user/info";
inline const QString kPackage = "/resources/ui.zip";

class LaunchJourney : public Journey {
protected:
    bool hasTabs() const { return app.navigator().find<QVX_TabBarViewController>(); }

    /// Launches, and expects to stay on the launch screen with this error.
    void expectLaunchToFail(const QString &text)
    {
        // A toast with the same text from an earlier launch would end the wait at once.
        app.toasts.clear();
        app.launch();
        // Tabs that come up against expectation end the wait too, and the next check then reports
        // them.
        ASSERT_SOON(app.toasted(text, ToastKind::Error) || hasTabs());
        EXPECT_FALSE(hasTabs());
        EXPECT_FALSE(app.showsHud());
        EXPECT_EQ(app.textOf("launchFailure"), text);
    }
};

} // namespace fenniq::test
