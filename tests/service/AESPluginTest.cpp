#include "service/ServiceFixture.h"
#include "service/api/MinePageApi.h"

namespace fenniq::test {
namespace {

class ResponsePluginTest : public ServiceFixture {
protected:
    ResponsePluginTest()
    {
        registerWith("old");
        QObject::connect(&services.session, &Session::kUserBeenKickedOutNotification, &owner,
                         [this] { ++signOuts; });
        QObject::connect(&services.aesPlugin, &AESPlugin::tokenRefreshFailed, &owner, [this] { ++toasts; });
    }

    Answer answerTo(const QByteArray &body, int status = 200)
    {
        return roundTrip(MinePageApi::MyKWList(), body, status);
    }

    /// Rejects one request, and gives the refresh that follows.
    ScriptedServer::Exchange rejectToken()
    {
        EXPECT_EQ(answerTo(R"({"code": 401})").code, 401);
        const auto refresh = server.next();
        EXPECT_EQ(refresh.target.path(), "/app/api/auth/refresh/token");
        return refresh;
    }

    void failRefreshes(int count)
    {
        for (const int expected = toasts + count; toasts < expected;) {
            const int before = toasts;
            rejectToken().reply(500, {});
            ASSERT_SOON(toasts > before);
        }
    }

    int signOuts = 0;
    int toasts = 0;
};

TEST_F(ResponsePluginTest, DecryptsAnyJsonValueOfASuccess)
{
    for (const char *data : {R"({"a":[1]})", "[]", "1", R"("文")", "null"}) {
        const Answer answer = answerTo(success(data));
        EXPECT_TRUE(answer.ok());
        EXPECT_EQ(answer.data, parseJson(data));
        EXPECT_EQ(answer.message, "success");
    }
}

TEST_F(ResponsePluginTest, PassesOtherAnswersOnAsTheyCame)
{
    EXPECT_EQ(answerTo(R"({"code": 200, "data": {"a": 1}})").data, json(R"({"a": 1})"));
    EXPECT_TRUE(answerTo(R"({"code": 200, "data": null})").data.isNull());
    EXPECT_TRUE(answerTo(R"({"code": 200})").data.isUndefined());

    for (const QByteArray code : {"500", "\"200\"", "200.5", "\"403\"", "null"}) {
        const Answer refusal = answerTo(R"({"data": "as sent", "message": "不行", "code": )" + code + '}');
        EXPECT_FALSE(refusal.failed() || refusal.ok()) << code.data();
        EXPECT_EQ(refusal.data, "as sent");
        EXPECT_EQ(refusal.message, "不行");
    }
    EXPECT_EQ(signOuts, 0);
}

TEST_F(ResponsePluginTest, TurnsEverythingUnusableIntoOneFailure)
{
    const std::pair<int, QByteArray> cases[] = {
        {500, success("1")},
        {403, R"({"code": 403, "message": "x"})"},
        {200, ""},
        {200, "<html>"},
        {200, "[]"},
        {200, R"({"code": 200, "data": "not base64!", "message": "x"})"},
        {200, success("not JSON")},
        {200, success("")},
    };
    for (const auto &[status, body] : cases) {
        const Answer answer = answerTo(body, status);
        EXPECT_TRUE(answer.failed() && !answer.code && answer.message.isEmpty()) << body.data();
    }
    EXPECT_EQ(signOuts, 0);
}

TEST_F(ResponsePluginTest, ARefreshRenewsTheTokenAndStartsTheCountAgain)
{
    failRefreshes(2);
    const auto refresh = rejectToken();
    EXPECT_EQ(decrypted(parseJson(refresh.body)["data"].toString())["old_token"], "old");
    refresh.reply(200, success(R"({"token": "new"})"));
    ASSERT_SOON(services.session.apiToken() == "new");
    EXPECT_EQ(decrypted(*services.session.tokenBlob())["token"], "new");

    failRefreshes(3);
    EXPECT_EQ(signOuts, 0);
    answerTo(R"({"code": 401})");
    EXPECT_EQ(signOuts, 1);
    EXPECT_EQ(services.session.apiToken(), "new");
}

TEST_F(ResponsePluginTest, AServiceThatRejectsEverythingGetsThreeRefreshes)
{
    rejectToken().reply({{"code", 401}});
    server.next().reply({{"code", 401}});
    server.next().reply({{"code", 401}});
    ASSERT_SOON(signOuts > 0);
    EXPECT_TRUE(answerTo(success("1")).ok()); // Its answer would have gone to a fourth refresh.
}

TEST_F(ResponsePluginTest, ALateRefreshDoesNotUndoASignIn)
{
    const auto refresh = rejectToken();
    registerWith("other account");
    refresh.reply(200, success(R"({"token": "previous account"})"));
    ASSERT_SOON(!refresh.isConnected());
    answerTo(success("1"));
    EXPECT_EQ(services.session.apiToken(), "other account");
}

} // namespace
} // namespace fenniq::test
