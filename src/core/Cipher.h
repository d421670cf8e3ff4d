#pragma once

#include <QString>

#include <optional>

/// The cipher and the digest that the service speaks: AES-ECB with PKCS#7 padding, and MD5. Both are fixed by
/// the wire format and protect nothing by themselves; secrecy comes from TLS. Safe on any thread.
namespace fenniq {

/// The base64 cipher text of `text`; empty when the key is not 16, 24 or 32 bytes long.
QString aesEncrypt(const QString &text, const QString &key);

/// The text in a base64 cipher text; empty when it is not base64, does not decrypt or is not UTF-8.
QString aesDecrypt(const QString &cipherText, const QString &key);

/// The plain bytes of an encrypted body, such as a ".ceb" picture. Always AES-128: the key is the first 16
/// bytes of `key`, filled up with zero bytes when it is shorter.
std::optional<QByteArray> AES128DecryptWidthKey(const QByteArray &cipherBytes, const QString &key);

/// Loads the ciphers' implementations, which takes milliseconds the first time. Called aside at launch, so
/// that the first answer doesn't wait for it.
void prepareCiphers();

/// The MD5 of the text's UTF-8 bytes, as 32 lower-case hexadecimal characters.
QString md5String(const QString &text);

} // namespace fenniq
