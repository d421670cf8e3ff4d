#pragma once

#include "service/Answer.h"
#include "service/Request.h"
#include "service/models/ConfigModels.h"

#include <QNetworkRequest>

namespace fenniq {

/// The app's name in the signatures of both upload servers.
inline const QString kUploadAppName = QStringLiteral("tesmir");

/// What a request takes from the app at the moment it is sent.
struct WireState {
    std::optional<QString> apiBase;
    std::optional<SysModel> configuration;
    QString payloadKey;
    QString handshake;
    std::optional<QString> tokenBlob;
    QString userCode;
};

struct WireRequest {
    QNetworkRequest head;
    QByteArray body;
};

/// `request` as it goes out; nothing when its server is not known or is no web address.
std::optional<WireRequest> toWire(const Request &request, const WireState &state);

/// An answer as it came in. Where the body is a JSON object, its members are read but not decrypted.
Answer fromWire(int status, const QByteArray &body);

/// `answer` of the service with its "data" decrypted. Whatever makes it unusable gives one kind of failure.
Answer decryptAnswer(Answer answer, const QString &payloadKey);

/// The four query members that identify the user to the chunk-upload server.
Fields uploadAuthQuery(const QString &userCode, const QString &signKey, const QString &millis);

} // namespace fenniq
