/*
 * Drives the chat socket without a page: the fixture is its delegate, collects the texts it hands
 * over and counts its drops. Logins are counted by one exact text among these. Each test starts
 * the socket itself and then disturbs the connection, the account or the token.
 */
#include "ChatJourney.h"

#include "service/chat/HMW_WSUtil.h"

namespace fenniq::test {
namespace {

class ChatSocket : public ChatJourney, public ReceiveChatDelegate {
protected:
    void receive(const QString &text) override { texts.append(text); }
    void connected() override {}
    void disconnected() override { ++drops; }

    qsizetype logins() const { return texts.count(R"({"message":"login success"})"); }

    QStringList texts;
    int drops = 0;
    // Declared last, since it may call back into `texts` and `drops`, which must be built before
    // it and outlive it.
    HMW_WSUtil socket{app.services(), *this};
};

TEST_F(ChatSocket, ThePingsAnswerIsKeptFromThePage)
{
    socket.start();
    ASSERT_SOON(logins() == 1);
    socket.checkPing();
    ASSERT_SOON(server.pingCount() > 0);
    server.push(app.userCode(), "pong");
    ASSERT_SOON(texts.contains("pong"));
    EXPECT_FALSE(texts.contains("pone"));
}

TEST_F(ChatSocket, TheHundredthMissGivesAnOpenConnectionUp)
{
    socket.start();
    ASSERT_SOON(logins() == 1);
    socket.checkPing();
    for (int miss = 1; miss <= 99; ++miss)
        socket.checkPing();
    // The first call sends a ping and the 99 after it are misses, so one more makes 100.
    EXPECT_TRUE(socket.checkConnection());
    socket.checkPing();
    EXPECT_FALSE(socket.checkConnection());
    ASSERT_SOON(logins() == 2);
}

TEST_F(ChatSocket, ADeliberateCloseStaysClosed)
{
    socket.start();
    ASSERT_SOON(logins() == 1);
    socket.closeChatSocket();
    ASSERT_SOON(server.online().isEmpty());

    // Without an address an attempt fails within the call, so none can go unnoticed.
    app.services().appInfo.app_sysMsg->ws_url.reset();
    socket.reconnect();
    EXPECT_FALSE(socket.checkConnection());
    EXPECT_EQ(drops, 0);
    // Unlike reconnect(), start() does try again, and its drop shows that an attempt above would
    // have been counted.
    socket.start();
    EXPECT_GT(drops, 0);
}

TEST_F(ChatSocket, FollowsAChangeOfAccount)
{
    socket.start();
    ASSERT_SOON(logins() == 1);
    EXPECT_TRUE(app.signInAs("DEMO03"));

    EXPECT_FALSE(socket.checkConnection());
    ASSERT_SOON(server.online() == QStringList{"DEMO03"});
}

TEST_F(ChatSocket, AnExpiredTokenIsTurnedDownAndItsSuccessorIsSent)
{
    service.world()->tokens.clear();
    socket.start();
    // A second drop shows that it tries again by itself.
    ASSERT_SOON(drops >= 2);
    EXPECT_EQ(logins(), 0);

    app.services().session.refreshUserInfo(); // Its refusal has the token refreshed.
    ASSERT_SOON(logins() == 1);
}

} // namespace
} // namespace fenniq::test
