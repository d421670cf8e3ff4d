/*
 * Compares AES-128 and MD5 results with fixed values, since a round trip alone would miss a
 * mistake made alike in both directions. The text functions give an empty string on failure; the
 * byte form gives `nullopt`.
 */
#include "core/Cipher.h"

#include <gtest/gtest.h>

namespace fenniq {
namespace {

const QString kKey = "Rb4nJx6TfPe8CzVk";

// printf %s TEXT | openssl enc -aes-128-ecb -K "$(printf %s KEY | xxd -p)" -base64 -A
const std::pair<QString, QString> kVectors[] = {
    {"", "n5UNoSPeIllySbnl1jbkVg=="},
    {R"({"page":1})", "YMT0p/SFemO7LrOqpkGEwg=="},
    {"你好，世界 \"quoted\"", "r2lznQU25rSRqL23+dtjhLycY+ztWbqOpqREEwZ8yJA="},
    {"0123456789abcdef", "fETm/Yjwu6559qnyAJDrd5+VDaEj3iJZckm55dY25FY="},
};

TEST(Cipher, AgreesWithTheOpensslCommand)
{
    // Padding adds 1 to 16 bytes, so the empty text fills one block and the 16-character text
    // takes 32 bytes.
    for (const auto &[plain, cipher] : kVectors) {
        EXPECT_EQ(aesEncrypt(plain, kKey), cipher);
        EXPECT_EQ(aesDecrypt(cipher, kKey), plain);
        EXPECT_EQ(AES128DecryptWidthKey(QByteArray::fromBase64(cipher.toLatin1()), kKey), plain.toUtf8());
    }
}

TEST(Cipher, GivesNothingForWhatDoesNotDecrypt)
{
    // Decrypts properly, but the result is not text, so the text form must refuse it.
    const QString notUtf8 = "rdp0Ndn1YugwdjFvhQGGGA=="; // The bytes FF FE.
    for (const QString &text :
         QStringList{"", "not base64!", "YWJj", "YMT0p/SF*emO7LrOqpkGEwg==", notUtf8,
                     "YMT0p/SFemO7LrOqpkGEwg", "YMT0p/SFemO7LrOq\npkGEwg==", "YMT0p_SFemO7LrOqpkGEwg=="})
        EXPECT_EQ(aesDecrypt(text, kKey), "") << text.toStdString();
    EXPECT_EQ(aesDecrypt(kVectors[1].second, "0000000000000000"), "");
    // The text form refuses a key that is not 16 bytes long, unlike the byte form below.
    EXPECT_EQ(aesEncrypt("text", "short key"), "");
    // 17 bytes are no whole number of 16-byte blocks.
    EXPECT_EQ(AES128DecryptWidthKey(QByteArray(17, 'x'), kKey), std::nullopt);
}

TEST(Cipher, TheByteFormTakesSixteenBytesOfAnyKey)
{
    // The same openssl command, with the key filled up with zero bytes to 16.
    EXPECT_EQ(AES128DecryptWidthKey(QByteArray::fromBase64("rCLb/BqHLdj9hFdNlrwyrQ=="), "short key"),
              R"({"page":1})");
    // Whatever follows the sixteenth byte of the key is ignored.
    EXPECT_EQ(AES128DecryptWidthKey(QByteArray::fromBase64(kVectors[1].second.toLatin1()), kKey + "and more"),
              R"({"page":1})");
}

TEST(Cipher, DigestsTheUtf8Bytes)
{
    EXPECT_EQ(md5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5String("你好"), "7eca689f0d3389d9dea66ae112e5cfd7");
}

} // namespace
} // namespace fenniq
