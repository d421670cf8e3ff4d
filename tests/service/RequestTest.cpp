/*
 * Builds requests with the API classes, sends them to the scripted server and checks what arrives:
 * method, content type, body, token header and signed query. Encrypted bodies are decrypted with
 * the fixture's key and compared as JSON, while the bodies of requests without members are
 * compared byte for byte. In the loops each request is taken from the server and answered before
 * the next is sent, which keeps the cases apart. The final test reads an address out of script
 * text without any network.
 */
#include "service/ServiceFixture.h"
#include "service/api/BlankApi.h"
#include "service/api/FindPageApi.h"
#include "service/api/HomePageApi.h"
#include "service/api/LoginConfigApi.h"
#include "service/api/MinePageApi.h"
#include "service/api/PublicAddressApi.h"
#include "service/network/Wire.h"

#include <QUrlQuery>

namespace fenniq::test {
namespace {

using Requests = ServiceFixture;

TEST_F(Requests, EncryptTheirMembersUnderTheWireNames)
{
    // An absent value is treated differently by request: the missing code is sent as null, and so
    // is the tag id that cannot be read from "1a", whereas a parent_id of 0, an empty avatar and a
    // live_code of just an emoji are left out altogether. The long video_id shows that a number
    // beyond the precision of a double arrives unchanged.
    const std::pair<Request, const char *> cases[] = {
        {LoginConfigApi::registerDevice("d", "f", std::nullopt, "c"),
         R"({"device_no": "d", "finger_hash": "f", "code": null, "channel": "c", "device_type": "I",
             "token": "", "version": "1.0.4", "self_sign": "yes"})"},
        {HomePageApi::addLike(9007199254740993), R"({"video_id": 9007199254740993})"},
        {HomePageApi::SearchUsers("山", 2, 10), R"({"nick": "山", "page": 2, "page_size": 10})"},
        {HomePageApi::Commentvideo("video", "7", "好", 0),
         R"({"module": "video", "svalue": "7", "content": "好"})"},
        {HomePageApi::Commentvideo("video", "7", "好", 3),
         R"({"module": "video", "svalue": "7", "content": "好", "parent_id": 3})"},
        {MinePageApi::KWReplace("12", "1a"), R"({"source_tag_id": 12, "target_tag_id": null})"},
        {MinePageApi::UpdateInfo("n", "1", "", "👍"), R"({"nick": "n", "gender": "1"})"},
        {MinePageApi::UpdateInfo("n", "1", "ab", "北京"),
         R"({"nick": "n", "gender": "1", "avatar": "ab", "live_code": "北京"})"},
        {FindPageApi::GoWithDraw(4, 100.35), R"({"withdrawal_method_id": 4, "amount": 100.35})"},
    };
    for (const auto &[request, members] : cases) {
        SCOPED_TRACE(members);
        const Outcome outcome = send(request);
        const auto exchange = server.next();
        const QJsonObject envelope = parseJson(exchange.body).toObject();
        EXPECT_EQ(exchange.method, "POST");
        EXPECT_EQ(exchange.headers["content-type"], "application/json");
        // QJsonObject gives its keys sorted, so this holds whatever order they were sent in, and
        // it also fails when an extra key appears.
        EXPECT_EQ(envelope.keys(), (QStringList{"data", "handshake"}));
        EXPECT_EQ(decrypted(envelope["data"].toString()), json(members));
        exchange.reply(200, success("1"));
        EXPECT_TRUE(await(outcome).ok());
    }
}

TEST_F(Requests, WithoutMembersKeepTheirOddBodies)
{
    // The space and the ampersand make the escaping visible: the form body turns them into %20 and
    // %26, while JSON carries them as they are.
    services.platform.defaults->setText("HANDSHAKE", "v 1&2");
    const QByteArray asJson = "application/json";
    const QByteArray asForm = "application/x-www-form-urlencoded";
    const std::tuple<Request, QByteArray, QByteArray> cases[] = {
        {HomePageApi::SearchHotTags(), asJson, R"({"handshake":"v 1&2"})"},
        {HomePageApi::recommendData(), asForm, "handshake=v%201%262"},
        {MinePageApi::MsgPageInfo(), asJson, R"({"data":"","handshake":"v 1&2"})"},
        {MinePageApi::UserInfo(), asJson, "{}"},
        {FindPageApi::CommissionDetail(), asForm, "{}"},
        {FindPageApi::LimitTask(), asForm, ""},
    };
    for (const auto &[request, type, body] : cases) {
        send(request);
        const auto exchange = server.next();
        EXPECT_EQ(exchange.method, "POST");
        EXPECT_EQ(exchange.headers["content-type"], type);
        // The comparison is on raw bytes, so the order of members and the spacing count here, and
        // so does the difference between "{}" and an empty body.
        EXPECT_EQ(exchange.body, body);
        exchange.reply(200, {});
    }
}

TEST_F(Requests, CarryTheTokenOfTheirMomentToTheServiceOnly)
{
    // Gives the decrypted content of the x-token header, or the text "none" when the header is
    // missing. The request is answered first, which does not matter to the headers because the
    // exchange holds its own copy.
    const auto tokenSentWith = [this](const Request &request) {
        send(request);
        const auto exchange = server.next();
        exchange.reply(200, {});
        return exchange.headers.contains("x-token") ? decrypted(exchange.headers["x-token"])
                                                    : QJsonValue("none");
    };
    EXPECT_EQ(tokenSentWith(MinePageApi::UserInfo()), "none");

    registerWith("first");
    const QJsonObject blob{{"token", "first"},
                           {"device_no", services.session.deviceCode()},
                           {"device_type", "I"},
                           {"version", "1.0.4"}};
    EXPECT_EQ(tokenSentWith(MinePageApi::UserInfo()), blob);
    // The blob still names "first" although ping is given "tk", so the header comes from the
    // session and not from that argument.
    EXPECT_EQ(tokenSentWith(LoginConfigApi::ping(server.address(), "tk")), blob);
    // The session is signed in by now and the scripted server receives these two as well, yet
    // neither may carry the token.
    EXPECT_EQ(tokenSentWith(BlankApi::check("md5")), "none");
    EXPECT_EQ(tokenSentWith(PublicAddressApi::lookUp(server.address())), "none");
}

TEST_F(Requests, ToTheChunkServerAreSigned)
{
    // printf %s "$(printf %s tesmir:U1:1700000000123 | md5sum | cut -c-32):key" | md5sum
    EXPECT_EQ(uploadAuthQuery("U1", "key", "1700000000123").last().second,
              "c4e28937fd336a7d62469cbfdbfc664e");

    services.userModel.setUserInfo({.code = "U1"});
    services.appInfo.app_sysMsg->ppvod_sign_key = "key";
    send(BlankApi::Merge({.md5 = "m", .fileoldname = "a&b+c.mp4"}));
    const auto exchange = server.next();
    const QUrlQuery query(exchange.target);
    EXPECT_EQ(exchange.method + ' ' + exchange.target.path(), "GET /chunks/uploads");
    // Left bare, the ampersand would end the value, and a plus could be read as a space.
    EXPECT_EQ(query.queryItemValue("fileoldname", QUrl::FullyEncoded), "a%26b%2Bc.mp4");
    EXPECT_EQ(query.queryItemValue("category"), "用户上传");
    // The time is taken out of the query that was sent, since the clock cannot be known
    // beforehand; signing again with it must give the same pairs.
    for (const auto &[name, value] : uploadAuthQuery("U1", "key", query.queryItemValue("auth_timestamp")))
        EXPECT_EQ(query.queryItemValue(name), value);
}

TEST(PublicAddress, IsReadOutOfAScript)
{
    // Tells three results apart: "unread" when no object can be taken from the body, "absent" when
    // the object has no cip, otherwise the cip itself.
    const auto addressIn = [](const QByteArray &body) {
        const auto address = PublicAddressApi::read({.body = body});
        return address ? address->cip.value_or("absent") : "unread";
    };
    EXPECT_EQ(addressIn(R"(var city = {"cip": "192.0.2.1", "cname": "示例"};)"), "192.0.2.1");
    EXPECT_EQ(addressIn(R"({"cip": 42})"), "42");
    EXPECT_EQ(addressIn("x = {};"), "absent");
    // The object in this body is well formed, but the markup in front of it makes the whole body
    // unread.
    EXPECT_EQ(addressIn(R"(<head>{"cip": "192.0.2.1"};)"), "unread");
    EXPECT_EQ(addressIn("nothing"), "unread");
}

} // namespace
} // namespace fenniq::test
