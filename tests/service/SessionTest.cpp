/*
 * Follows the session through its stored state: device code, handshake, sign-in and user record,
 * and then the customer service address built from that state. A restart is imitated by building
 * second services over the same profile directory. Several tests apply a good value first and then
 * a bad one, so that keeping the old value can be told from never having had any.
 */
#include "core/Files.h"
#include "service/CustomerService.h"
#include "service/ServiceFixture.h"
#include "service/api/LoginConfigApi.h"

namespace fenniq::test {
namespace {

using SessionTest = ServiceFixture;

TEST_F(SessionTest, KeepsItsDeviceCodeAndMakesNoneOverUnreadableSecrets)
{
    // Reads isOpen right after open returns, so it relies on the callback having run by then.
    const auto nextRun = [this] {
        Services later(Settings(), std::move(*Platform::create(profile.path())));
        bool isOpen = false;
        later.session.open(&owner, [&](bool open) { isOpen = open; });
        return std::pair(isOpen, later.session.deviceCode());
    };
    EXPECT_THAT(services.session.deviceCode().toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(nextRun(), std::pair(true, services.session.deviceCode()));

    const QString secrets = services.platform.folders.home + "/secrets.json";
    ASSERT_TRUE(writeFile(secrets, "{damaged"));
    EXPECT_EQ(nextRun(), std::pair(false, QString()));
    // The damaged file must stay byte for byte as it was; writing a new device code would
    // overwrite the secrets in it.
    EXPECT_EQ(readFile(secrets), "{damaged");
}

TEST_F(SessionTest, UsesAStoredHandshakeOfMoreThanThreeCharacters)
{
    const auto handshakeAfter = [this](const QByteArray &body) {
        services.session.applyHandshake(roundTrip(LoginConfigApi::updateVersion(), body));
        return services.session.currentHandshake();
    };
    EXPECT_EQ(handshakeAfter(R"({"code": 200, "handshake": "abcd"})"), "abcd");
    // An answer with another code than 200 leaves the stored handshake alone, and so does a number
    // in place of text on the next line.
    EXPECT_EQ(handshakeAfter(R"({"code": 500, "handshake": "efgh"})"), "abcd");
    EXPECT_EQ(handshakeAfter(R"({"code": 200, "handshake": 12345})"), "abcd");
    // Three characters are too few to be used, and the result is then the default rather than the
    // earlier "abcd".
    EXPECT_EQ(handshakeAfter(R"({"code": 200, "handshake": "abc"})"), services.settings.defaultHandshake);
}

TEST_F(SessionTest, ASignInNeedsATokenAndKeepsTheConfigurationThatItLacks)
{
    registerWith("first");
    EXPECT_TRUE(services.appInfo.sys().upload_url);

    // Without a token the whole sign-in is refused. Had its empty SysModel been applied,
    // upload_url would be gone.
    EXPECT_FALSE(services.session.applySignIn({.config = Config{.sys = SysModel()}}));
    EXPECT_EQ(services.session.rawToken(), "first");
    EXPECT_TRUE(services.appInfo.sys().upload_url);
}

TEST_F(SessionTest, TakesOnlyAWholeUserRecordOfTheCurrentAccount)
{
    const auto refresh = [this](
                             const char *record, const std::function<void()> &meanwhile = [] {}) {
        bool isDone = false;
        services.session.refreshUserInfo(&owner, [&](const Answer &) { isDone = true; });
        // Runs while the request is under way, which lets a test change the account before the
        // answer arrives.
        meanwhile();
        server.next().reply(200, success(record));
        EXPECT_TRUE(waitUntil([&] { return isDone; }));
        return std::pair(services.userModel.user().code, services.platform.defaults->text("UserChannelCode"));
    };
    using Stored = std::pair<QString, std::optional<QString>>;
    EXPECT_EQ(refresh(R"({"code": "A", "channel_code": "shop"})"), Stored("A", "shop"));
    EXPECT_EQ(refresh("null"), Stored("A", "shop"));
    // Account B signs in before the answer to the earlier request comes, so that record is dropped
    // and the values of A remain until the next refresh.
    EXPECT_EQ(refresh(R"({"code": "late"})", [this] { registerWith("B"); }), Stored("A", "shop"));
    // A whole record without a channel_code also removes the stored one, so "shop" does not carry
    // over to the new account.
    EXPECT_EQ(refresh(R"({"code": "B"})"), Stored("B", std::nullopt));
}

TEST_F(SessionTest, TheCustomerServiceAddressEncodesEachValue)
{
    // No server_link has been set yet, so there is nothing to build an address from.
    EXPECT_EQ(customerServiceAddress(services, "Mine"), std::nullopt);
    EXPECT_EQ(customerServiceAddress(services, "Message", "file:///etc/passwd?"), std::nullopt);

    services.appInfo.app_sysMsg->server_link = "https://help.example/?id=1";
    // Unencoded, this nick would add a from_page of its own to the query. The expected address
    // also keeps the id that the link already had and sends channel_code even though it is empty.
    services.userModel.setUserInfo({.nick = "a&from_page=x"});
    EXPECT_EQ(customerServiceAddress(services, "Mine").value().toEncoded(),
              "https://help.example/"
              "?id=1&user_nick=a%26from_page%3Dx&channel_code=&app_version=1.0.4&from_page=Mine");
}

} // namespace
} // namespace fenniq::test
