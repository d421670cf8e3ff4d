#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

/// Strict readings of text that comes from outside. Each gives nothing where a lenient one would guess.
namespace fenniq {

/// The text in `bytes`, if they are valid UTF-8.
std::optional<QString> utf8Text(const QByteArray &bytes);

/// The value of a decimal integer: an optional sign and digits only, within 64 bits.
std::optional<qint64> toInteger(QStringView text);

/// The number of characters as a reader counts them: an emoji or an accented letter is one.
qsizetype characterCount(const QString &text);

/// Whether `text` is a mainland mobile number: a 1 and ten more digits.
bool isMobilePhoneNumber(const QString &text);

/// Whether something of the form "scheme://" occurs in `text`. To open an address, ask `Address::web`.
bool isURL(const QString &text);

/// The JSON value in `json`, which may be a bare text, number or null; undefined when it is not JSON.
QJsonValue parseJson(const QByteArray &json);

/// The JSON object in `text`, if that is what it holds.
std::optional<QJsonObject> toDictionary(const QString &text);

/// The JSON text of `object`, without white space.
QString compactJson(const QJsonObject &object);

} // namespace fenniq
