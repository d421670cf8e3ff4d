/*
 * Binds `server` to the chat server of the test's service, then starts the client before each
 * test.
 */
#pragma once

#include "demo-service/chat/ChatServer.h"
#include "demo-service/chat/Chats.h"
#include "support/journey/Journey.h"

namespace fenniq::test {

class ChatJourney : public Journey {
protected:
    ChatJourney() { app.start(); }

    demo::ChatServer &server = *service.world()->state<demo::Chats>().server;
};

} // namespace fenniq::test
