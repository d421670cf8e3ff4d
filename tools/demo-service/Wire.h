#pragma once

#include "demo-service/http/Message.h"

/// What the service and its clients agree on. Written out here rather than taken from the client's
/// settings, so that a mistake on one side shows.
namespace fenniq::demo::wire {

inline const QString payloadKey = "Rb4nJx6TfPe8CzVk";
inline const QString imageKey = "Oc8pLv3HgZk6WnTe";
inline const QString chatKey = "Gd7vKc1QwHs9MaYu";
inline const QString lineListKey = "Ut2wEy5NdAq7XmBs";
inline const QString uploadSalt = "Fq7Lm2Xc9Tb4Wn6K";
inline const QString defaultHandshake = "v20240101";
inline const QString lineTestValue = "5f3a9c1";
inline const QString pictureHeaderName = "X-Image";
inline const QString pictureHeaderValue = "fenniq-picture-key";

/// Compact JSON of any value, not only of an object or a list.
QByteArray toJson(const QJsonValue &value);
/// The base64 cipher text of a value's JSON.
QString encrypt(const QJsonValue &value, const QString &key);
/// The object in a base64 cipher text, or undefined.
QJsonValue decrypt(const QString &cipherText, const QString &key);
QByteArray encryptBytes(const QByteArray &plain, const QString &key);

/// Fills in the request's handshake and parameters from its body.
void openEnvelope(Received &request);

} // namespace fenniq::demo::wire
