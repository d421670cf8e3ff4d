#pragma once

#include <QString>

namespace fenniq {

/// Ways to disguise a text and to find one again. None of them keeps a secret.

/// Each Latin letter moved on by `amount`, wrapping within its case.
QString shiftLetters(const QString &text, int amount);

/// The same within the CJK ideographs from U+4E00 to U+9FFF.
QString rotateHanCharacters(const QString &text, int amount);

/// The UTF-8 bytes of `text`, each XORed with `key`.
QByteArray xorBytes(const QString &text, char key);

/// `xorBytes` as a text; empty when they are not UTF-8.
QString xorDecoded(const QString &text, char key);

/// One character for each pair of hexadecimal digits, with or without "0x". All else is skipped.
QString decodeHexPairs(const QString &text);

/// What follows the end of a PNG picture, one character a byte.
QString pngTrailerText(const QByteArray &data);

} // namespace fenniq
