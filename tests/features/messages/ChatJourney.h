#pragma once

#include "demo-service/chat/ChatServer.h"
#include "demo-service/chat/Chats.h"
#include "support/journey/Journey.h"

namespace fenniq::test {

class ChatJourney : public Journey {
protected:
    ChatJourney() { app.start(); }

    void signInAs(const QString &accountCode)
    {
        Session &session = app.services().session;
        service.world()->devices[session.deviceCode()] = accountCode;
        const QString token = service.world()->issueToken(session.deviceCode());
        EXPECT_TRUE(session.applySignIn({.auth = AuthConfig{.token = token}}));
    }

    demo::ChatServer &server = *service.world()->state<demo::Chats>().server;
};

} // namespace fenniq::test
