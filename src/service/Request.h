#pragma once

#include "core/Address.h"
#include "service/Limits.h"

#include <QJsonObject>

#include <chrono>

namespace fenniq {

/// The kind of device that the service takes this client for.
inline const QString kDeviceType = QStringLiteral("I");

/// One request, as a plain value; the functions in service/api make them. What belongs to the moment of
/// sending (server, handshake, token, signature) is added by the `Sender`.
struct Request {
    enum class Host {
        Api, ///< The line that start-up chose.
        PictureServer,
        ChunkServer, ///< The signed query is added to each of its requests.
        Given,       ///< `address`
    };
    enum class Method { Get, Post };
    enum class Body {
        Envelope,              ///< {"handshake", "data": the encrypted `members`}
        Handshake,             ///< {"handshake"}
        HandshakeAndEmptyData, ///< {"handshake", "data": ""}
        HandshakeForm,         ///< handshake=…
        EmptyObject,           ///< {}
        Bytes,                 ///< `bytes` as they are, often none.
    };

    static constexpr char kJson[] = "application/json";
    static constexpr char kForm[] = "application/x-www-form-urlencoded";

    Host host = Host::Api;
    QString address{};
    QString path{};
    Method method = Method::Post;
    Fields query{};
    Body body = Body::Bytes;
    QJsonObject members{};
    QByteArray bytes{};
    QByteArray contentType{}; ///< No such header when empty.
    QByteArray accept{};      ///< No such header when empty.
    bool sendsToken = true;
    bool isAnswerPlain = false; ///< The answer is neither decrypted nor judged by the response plugin.
    bool isRepeatable = true;   ///< It may go out again when the connection is cut before the answer.
    std::chrono::milliseconds timeout = std::chrono::seconds(60); ///< Without any progress.
    /// For the whole answer, from sending; a body adds the time it takes at the slowest pace allowed.
    std::chrono::milliseconds deadline = limits::kServiceDeadline;
    qint64 answerBytes = limits::kServiceAnswerBytes; ///< The most that is taken of the answer.

    /// An encrypted request that does no harm when it arrives twice.
    static Request read(const QString &path, const QJsonObject &members);
    /// An encrypted request that spends, toggles or writes, and so is never sent a second time.
    static Request change(const QString &path, const QJsonObject &members);
    /// A request without parameters.
    static Request bare(const QString &path, Body body, const QByteArray &contentType = kJson);

    /// The same request, never sent a second time.
    Request once() const;
};

} // namespace fenniq
