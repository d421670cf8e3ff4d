/*
 * Builds the requests for testing a server line, checking the version, registering the device and
 * refreshing its token, and for the account and picture calls. The line test and the version check
 * are plain GET requests with a short timeout and an overall deadline, since start-up waits on
 * them. The others go through `Request::read` or `Request::change`, except the picture upload,
 * which is a multipart form for a server of its own.
 */
#include "service/api/LoginConfigApi.h"

#include "core/Version.h"
#include "service/network/Multipart.h"

namespace fenniq::LoginConfigApi {
namespace {

// Shared by `ping` and `updateVersion`, which both add `kStartUpDeadline` as well.
constexpr std::chrono::seconds kStartUpTimeout(8);

// Keeps the member in the JSON object with the value null when the text is absent. An empty text
// is not absent and stays an empty string.
QJsonValue orNull(const std::optional<QString> &text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

} // namespace

// The line under test is the address itself, so the request does not depend on a line having been
// chosen. The token goes into the query as `tk`.
Request ping(const QString &website, const QString &token)
{
    return {.host = Request::Host::Given,
            .address = website,
            .path = "/ping",
            .method = Request::Method::Get,
            .query = {{"tk", token}},
            .isAnswerPlain = true,
            .timeout = kStartUpTimeout,
            .deadline = limits::kStartUpDeadline,
            .answerBytes = limits::kSmallAnswerBytes};
}

// An installation without inviter or channel sends null for `code` and `channel`. The `token`
// member is sent empty, unlike in `tokenRefresh`, which passes the old one.
Request registerDevice(const QString &device_no, const QString &finger_hash,
                       const std::optional<QString> &code, const std::optional<QString> &channel)
{
    return Request::read("/app/api/auth/login/device", {{"device_no", device_no},
                                                        {"finger_hash", finger_hash},
                                                        {"code", orNull(code)},
                                                        {"channel", orNull(channel)},
                                                        {"device_type", kDeviceType},
                                                        {"token", ""},
                                                        {"version", kAppVersion},
                                                        {"self_sign", "yes"}});
}

// The part's file name and type are fixed, so the caller must hand over JPEG data whatever the
// picture shows.
Request updateUserAvatar(const Fields &paras, const QByteArray &jpeg)
{
    Multipart form;
    form.addFile("file", "user_avatar.jpeg", "image/jpeg", jpeg);
    form.addFields(paras);
    return {.host = Request::Host::PictureServer,
            .path = "/uploader.php",
            .body = Request::Body::Bytes,
            .bytes = form.body(),
            .contentType = form.contentType()};
}

Request BindPhone(const QString &phone, const QString &code)
{
    return Request::change("/app/api/user/bindphone", {{"phone", phone}, {"code", code}});
}

Request UnbindPhone(const QString &phone, const QString &code)
{
    return Request::change("/app/api/user/unbindphone", {{"phone", phone}, {"code", code}});
}

Request SendSMS(const QString &phone)
{
    return Request::change("/app/api/sms/send", {{"phone", phone}});
}

Request QrLogin(const QString &qrstr)
{
    return Request::change("/app/api/user/findbyqr", {{"qrcode", qrstr}});
}

Request BindInviteCode(const QString &inviteCode)
{
    return Request::change("/app/api/user/bindcode", {{"code", inviteCode}});
}

Request updateVersion()
{
    return {.path = "/app/api/site/version",
            .method = Request::Method::Get,
            .query = {{"device_type", kDeviceType}},
            .contentType = Request::kJson,
            .isAnswerPlain = true,
            .timeout = kStartUpTimeout,
            .deadline = limits::kStartUpDeadline,
            .answerBytes = limits::kSmallAnswerBytes};
}

// `device_no` and `device_type` are the same members that `registerDevice` sends. Without an old
// token, `old_token` is sent as null and not left out.
Request tokenRefresh(const QString &device_no, const std::optional<QString> &old_token)
{
    return Request::change(
        "/app/api/auth/refresh/token",
        {{"device_no", device_no}, {"device_type", kDeviceType}, {"old_token", orNull(old_token)}});
}

} // namespace fenniq::LoginConfigApi
