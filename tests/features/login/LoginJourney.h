#pragma once

#include "demo-service/endpoints/Login.h"
#include "support/journey/Journey.h"

namespace fenniq::test {

class LoginJourney : public Journey {
protected:
    static constexpr auto kPhone = "13800138000";

    /// Types the number, asks for a code, and types the one that the service made.
    void fillSmsForm()
    {
        const auto asked = service.count("/app/api/sms/send");
        app.type("phoneNumber", kPhone);
        app.tap("获取验证码");
        ASSERT_SOON(service.count("/app/api/sms/send") > asked && app.shows("短信已发送"));
        const QString code = service.world()->state<demo::SmsCodes>().byPhone[kPhone];
        app.type("codeTF", code);
    }

    /// Makes `picture` the album's only one, and chooses it.
    /// Chooses `picture` from the album, which the control named `entry` opens.
    void pickFromAlbum(const QImage &picture, const QString &entry = "相册")
    {
        QDir(app.services().platform.folders.pictures).removeRecursively();
        ASSERT_TRUE(app.services().platform.album->save(picture));
        app.tap(entry);
        app.tap("albumEntry");
    }
};

} // namespace fenniq::test
