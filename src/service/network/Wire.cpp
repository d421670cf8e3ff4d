#include "service/network/Wire.h"

#include "core/Cipher.h"
#include "core/Formats.h"
#include "core/Text.h"
#include "service/network/ReplyBounds.h"

#include <QJsonDocument>

namespace fenniq {
namespace {

std::optional<QUrl> addressOf(const Request &request, const WireState &state)
{
    const SysModel configuration = state.configuration.value_or(SysModel());
    std::optional<QString> base;
    Fields query = request.query;
    switch (request.host) {
    case Request::Host::Api:
        base = state.apiBase;
        break;
    case Request::Host::PictureServer:
        base = configuration.upload_url;
        break;
    case Request::Host::ChunkServer:
        base = configuration.ppvod_base_url;
        query += uploadAuthQuery(state.userCode, configuration.ppvod_sign_key.value_or(QString()),
                                 currentTimeMillisString());
        break;
    case Request::Host::Given:
        base = request.address;
        break;
    }
    const auto url = Address::web(base.value_or(QString()));
    return url ? std::optional(Address::withQuery(Address::withPath(*url, request.path), query))
               : std::nullopt;
}

QByteArray bodyOf(const Request &request, const WireState &state)
{
    QJsonObject object{{"handshake", state.handshake}};
    switch (request.body) {
    case Request::Body::Envelope:
        object.insert("data", aesEncrypt(compactJson(request.members), state.payloadKey));
        break;
    case Request::Body::Handshake:
        break;
    case Request::Body::HandshakeAndEmptyData:
        object.insert("data", "");
        break;
    case Request::Body::HandshakeForm:
        return Address::query({{"handshake", state.handshake}});
    case Request::Body::EmptyObject:
        return "{}";
    case Request::Body::Bytes:
        return request.bytes;
    }
    return compactJson(object).toUtf8();
}

} // namespace

std::optional<WireRequest> toWire(const Request &request, const WireState &state)
{
    const auto url = addressOf(request, state);
    if (!url)
        return std::nullopt;

    QNetworkRequest head(*url);
    ReplyBody::prepare(head);
    // A redirect to another origin would take the token or the signature with it.
    head.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (request.sendsToken && state.tokenBlob)
        head.setRawHeader("X-TOKEN", state.tokenBlob->toLatin1());
    if (!request.contentType.isEmpty())
        head.setRawHeader("Content-Type", request.contentType);
    if (!request.accept.isEmpty())
        head.setRawHeader("Accept", request.accept);
    return WireRequest{head, bodyOf(request, state)};
}

Answer fromWire(int status, const QByteArray &body)
{
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const QJsonValue code = object.value("code");
    const bool isWhole = code.isDouble() && double(code.toInteger()) == code.toDouble();
    return {.isUsable = true,
            .status = status,
            .body = body,
            .code = isWhole ? std::optional(code.toInteger()) : std::nullopt,
            .data = object.value("data"),
            .message = shownText(object.value("message").toString())};
}

Answer decryptAnswer(Answer answer, const QString &payloadKey)
{
    Answer failure{.status = answer.status};
    // A code shows that the body is an object, which spares parsing it again.
    if (answer.status != 200 || (!answer.code && !parseJson(answer.body).isObject()))
        return failure;

    if (answer.ok() && answer.data.isString()) {
        answer.data = parseJson(aesDecrypt(answer.data.toString(), payloadKey).toUtf8());
        if (answer.data.isUndefined())
            return failure;
        answer.message = "success";
    }
    return answer;
}

Fields uploadAuthQuery(const QString &userCode, const QString &signKey, const QString &millis)
{
    const QString inner = md5String(kUploadAppName + u':' + userCode + u':' + millis);
    return {{"auth_timestamp", millis},
            {"app_name", kUploadAppName},
            {"auth_user_code", userCode},
            {"auth_sign", md5String(inner + u':' + signKey)}};
}

} // namespace fenniq
