#include "service/ServiceFixture.h"
#include "service/api/BlankApi.h"
#include "service/api/FindPageApi.h"
#include "service/api/LoginConfigApi.h"
#include "service/api/MinePageApi.h"

namespace fenniq::test {
namespace {

using Sending = ServiceFixture;

TEST_F(Sending, WithoutAUsableServerFailsAfterTheCallReturns)
{
    for (const auto &base : {std::optional<QString>(), std::optional<QString>("file:///etc")}) {
        services.prodValue.kProdUrlBase = base;
        const Outcome outcome = send(MinePageApi::UserInfo());
        EXPECT_FALSE(outcome->has_value());
        EXPECT_TRUE(await(outcome).failed());
    }
}

TEST_F(Sending, CancelAbortsTheTransferAndDestroysTheCompletion)
{
    auto captured = std::make_shared<int>();
    RequestHandle handle =
        services.sender.send(MinePageApi::UserInfo(), &owner, [captured](const Answer &) { FAIL(); });
    const auto exchange = server.next();
    EXPECT_TRUE(handle.isPending());

    handle.cancel();
    EXPECT_FALSE(handle.isPending());
    EXPECT_EQ(captured.use_count(), 1);
    ASSERT_SOON(!exchange.isConnected());
    handle.cancel();
}

TEST_F(Sending, ADeadOwnerLosesItsCompletionButTheAnswerIsStillJudged)
{
    int signOuts = 0;
    QObject::connect(&services.session, &Session::kUserBeenKickedOutNotification, &owner,
                     [&] { ++signOuts; });
    auto captured = std::make_shared<int>();
    {
        QObject page;
        services.sender.send(MinePageApi::UserInfo(), &page, [captured](const Answer &) { FAIL(); });
    }
    EXPECT_EQ(captured.use_count(), 1);
    server.next().reply({{"code", 403}});
    ASSERT_SOON(signOuts == 1);
}

TEST_F(Sending, AWithdrawalIsNotRepeatedWhenTheConnectionCloses)
{
    const Outcome outcome = send(FindPageApi::GoWithDraw(1, 100));
    server.next().socket->disconnectFromHost();
    ASSERT_SOON(outcome->has_value() || !server.isIdle());
    ASSERT_TRUE(server.isIdle());
    EXPECT_TRUE(await(outcome).failed());
}

TEST_F(Sending, TheTokenFollowsNoRedirectToAnotherOrigin)
{
    registerWith("token");
    ScriptedServer other;
    const Outcome outcome = send(LoginConfigApi::updateVersion());
    server.next().reply(302, {}, "Location: /moved\r\n");
    server.next().reply(302, {}, "Location: " + other.address().toUtf8() + "/\r\n");
    ASSERT_SOON(outcome->has_value() || !other.isIdle());
    ASSERT_TRUE(other.isIdle());
    EXPECT_TRUE(await(outcome).failed());
}

TEST_F(Sending, APlainAnswerCountsWithAnyStatusButOnlyWhole)
{
    const Answer errorPage = roundTrip(BlankApi::check("md5"), "busy", 503);
    EXPECT_FALSE(errorPage.failed());
    EXPECT_EQ(errorPage.status, 503);
    EXPECT_EQ(errorPage.body, "busy");

    const Outcome truncated = send(BlankApi::check("md5"));
    QTcpSocket *socket = server.next().socket;
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nok");
    socket->disconnectFromHost();
    EXPECT_TRUE(await(truncated).failed());

    Request unanswered = BlankApi::check("md5");
    unanswered.timeout = std::chrono::milliseconds(20);
    EXPECT_TRUE(await(send(unanswered)).failed());
}

} // namespace
} // namespace fenniq::test
