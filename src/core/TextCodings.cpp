#include "core/TextCodings.h"

#include "core/Text.h"

#include <QRegularExpression>

namespace fenniq {
namespace {

QString rotatedWithin(QString text, char16_t first, char16_t last, int amount)
{
    const int size = last - first + 1;
    for (QChar &character : text) {
        if (character >= first && character <= last)
            character = QChar(first + (character.unicode() - first + amount % size + size) % size);
    }
    return text;
}

} // namespace

QString shiftLetters(const QString &text, int amount)
{
    return rotatedWithin(rotatedWithin(text, u'A', u'Z', amount), u'a', u'z', amount);
}

QString rotateHanCharacters(const QString &text, int amount)
{
    return rotatedWithin(text, u'\u4E00', u'\u9FFF', amount);
}

QByteArray xorBytes(const QString &text, char key)
{
    QByteArray bytes = text.toUtf8();
    for (char &byte : bytes)
        byte ^= key;
    return bytes;
}

QString xorDecoded(const QString &text, char key)
{
    return utf8Text(xorBytes(text, key)).value_or(QString());
}

QString decodeHexPairs(const QString &text)
{
    static const QRegularExpression pair("(0x)?([0-9a-f]{2})", QRegularExpression::CaseInsensitiveOption);
    QString decoded;
    for (const QRegularExpressionMatch &match : pair.globalMatch(text))
        decoded += QChar(match.captured(2).toUShort(nullptr, 16));
    return decoded;
}

QString pngTrailerText(const QByteArray &data)
{
    const QByteArray checksumOfEnd = QByteArray::fromHex("ae426082");
    const qsizetype at = data.lastIndexOf(checksumOfEnd);
    return QString::fromLatin1(at < 0 ? data : data.sliced(at + checksumOfEnd.size()));
}

} // namespace fenniq
