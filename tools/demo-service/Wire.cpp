/*
 * Turns JSON values into AES cipher text and back, and unpacks request bodies with the result.
 * Encryption is done here with OpenSSL while decryption goes through aesDecrypt, so the two must
 * agree on mode, padding and key handling.
 */
#include "demo-service/Wire.h"

#include "core/Cipher.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <openssl/evp.h>

namespace fenniq::demo::wire {

QByteArray toJson(const QJsonValue &value)
{
    // A QJsonDocument holds only an object or a list, so the value is wrapped in a list and the
    // brackets are cut off again: 5 becomes [5], then 5.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

QString encrypt(const QJsonValue &value, const QString &key)
{
    return QString::fromLatin1(encryptBytes(toJson(value), key).toBase64());
}

QJsonValue decrypt(const QString &cipherText, const QString &key)
{
    const QJsonDocument document = QJsonDocument::fromJson(aesDecrypt(cipherText, key).toUtf8());
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue::Undefined;
}

QByteArray encryptBytes(const QByteArray &plain, const QString &key)
{
    const auto bytes = [](const QByteArray &array) {
        return reinterpret_cast<const uchar *>(array.constData());
    };
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 plain bytes give 16, and 32 give 48.
    QByteArray encrypted(plain.size() + 16, '\0');
    auto *out = reinterpret_cast<uchar *>(encrypted.data());
    int body = 0;
    int padding = 0;
    // A short key is filled up with zero bytes, because AES-128 reads exactly 16.
    EVP_EncryptInit(cipher.get(), EVP_aes_128_ecb(), bytes(key.toUtf8().leftJustified(16, '\0')), nullptr);
    EVP_EncryptUpdate(cipher.get(), out, &body, bytes(plain), int(plain.size()));
    EVP_EncryptFinal(cipher.get(), out + body, &padding);
    return encrypted.first(body + padding);
}

void openEnvelope(Received &request)
{
    const bool isJson = request.headers.value("content-type").startsWith("application/json");
    const QJsonObject body = isJson ? QJsonDocument::fromJson(request.body).object() : request.parameters;
    if (body["handshake"].isString())
        request.handshake = body["handshake"].toString();
    // Without "data", or in a form post, the parameters stay as they were. A failed decryption is
    // only flagged here; Site::openApi answers it with 422.
    if (const QString data = body["data"].toString(); isJson && !data.isEmpty()) {
        const QJsonValue parameters = decrypt(data, payloadKey);
        request.parameters = parameters.toObject();
        request.undecryptable = !parameters.isObject();
    }
}

} // namespace fenniq::demo::wire
