#include "core/Cipher.h"

#include "core/Text.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace fenniq {
namespace {

constexpr int kBlockSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const EVP_CIPHER *cipherFor(const QByteArray &key)
{
    switch (key.size()) {
    case 16:
        return EVP_aes_128_ecb();
    case 24:
        return EVP_aes_192_ecb();
    case 32:
        return EVP_aes_256_ecb();
    default:
        return nullptr;
    }
}

const unsigned char *bytesOf(const QByteArray &array)
{
    return reinterpret_cast<const unsigned char *>(array.constData());
}

std::optional<QByteArray> aes(Direction direction, const QByteArray &input, const QByteArray &key)
{
    const EVP_CIPHER *cipher = cipherFor(key);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX *)> context(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    if (!cipher || !context || input.size() > INT_MAX - kBlockSize)
        return std::nullopt;

    QByteArray output(input.size() + kBlockSize, Qt::Uninitialized);
    auto *target = reinterpret_cast<unsigned char *>(output.data());
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, bytesOf(key), nullptr, int(direction))
        || !EVP_CipherUpdate(context.get(), target, &body, bytesOf(input), int(input.size()))
        || !EVP_CipherFinal_ex(context.get(), target + body, &tail))
        return std::nullopt;
    output.truncate(body + tail);
    return output;
}

} // namespace

void prepareCiphers()
{
    for (const int size : {16, 24, 32})
        aes(Direction::Encrypt, {}, QByteArray(size, '\0'));
}

QString aesEncrypt(const QString &text, const QString &key)
{
    return QString::fromLatin1(
        aes(Direction::Encrypt, text.toUtf8(), key.toUtf8()).value_or(QByteArray()).toBase64());
}

QString aesDecrypt(const QString &cipherText, const QString &key)
{
    // Standard base64 only: Qt would also take it without its padding.
    const QByteArray base64 = cipherText.toUtf8();
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    const bool isPadded = base64.size() % 4 == 0;
    const auto plain = decoded && isPadded ? aes(Direction::Decrypt, *decoded, key.toUtf8()) : std::nullopt;
    return plain ? utf8Text(*plain).value_or(QString()) : QString();
}

std::optional<QByteArray> AES128DecryptWidthKey(const QByteArray &cipherBytes, const QString &key)
{
    // The byte form always takes a 16-byte key: the text's first 16 bytes, filled up with zeros.
    QByteArray key16 = key.toUtf8().left(kBlockSize);
    key16.append(kBlockSize - key16.size(), '\0');
    return aes(Direction::Decrypt, cipherBytes, key16);
}

QString md5String(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace fenniq
