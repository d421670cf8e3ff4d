#pragma once

#include "support/Wait.h"
#include "support/journey/Journey.h"

namespace fenniq::test {

class AccountJourney : public Journey {
protected:
    static constexpr auto kUserInfo = "/app/api/user/info";

    /// With a phone, the user is not reminded of the identity card.
    AccountJourney() { service.world()->me().phone = "13800138000"; }

    void openAccount()
    {
        app.start();
        app.tap("我的");
        ASSERT_SOON(app.showsTextContaining("邀请码：" + app.userCode()));
    }

    void pullToRefresh() { app.dragFrom({195, 200}, {0, 320}); }

    QJsonObject lastParameters(const QString &path) const { return service.requests(path).last().parameters; }
};

} // namespace fenniq::test
