/*
 * Converts single JSON values in two manners. The fromJson functions try one reading after
 * another, so that a number may also come as text, while wholeNumber, jsonText and the exactScalar
 * functions each accept a single JSON type. The templates in the header call them for the fields
 * of a model, and an empty result makes those apply their rule for unreadable values.
 */
#include "service/models/Mapper.h"

#include "core/Text.h"
#include "service/Limits.h"

#include <QLocale>

#include <cmath>

namespace fenniq {

template <>
std::optional<double> fromJson(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    bool isNumber = false;
    const double number = value.toString().toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <>
std::optional<qint64> fromJson(const QJsonValue &value)
{
    // Whole numbers first: a double can't hold every 64-bit id.
    if (const auto whole = toInteger(value.toString()))
        return whole;
    // toInteger() gives 0 both for a real 0 and for a value that is no whole number, so both go on
    // to the double below: 0 gives 0, 2.9 gives 2.
    if (const qint64 whole = value.toInteger())
        return whole;
    const auto number = fromJson<double>(value);
    // 2 to the power 63 is the first double beyond qint64, and casting such a value would be
    // undefined.
    return number && std::abs(*number) < 0x1p63 ? std::optional(qint64(*number)) : std::nullopt;
}

template <>
std::optional<bool> fromJson(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    const auto number = fromJson<double>(value);
    return number ? std::optional(*number != 0) : std::nullopt;
}

QString shownText(QString text)
{
    if (text.size() <= limits::kLongestText)
        return text;
    // When the last unit kept would be the first half of a surrogate pair, the cut falls one unit
    // earlier, so that the pair is not split.
    const qsizetype end =
        text[limits::kLongestText - 1].isHighSurrogate() ? limits::kLongestText - 1 : limits::kLongestText;
    text.truncate(end);
    return text;
}

template <>
std::optional<QString> fromJson(const QJsonValue &value)
{
    if (value.isString())
        return shownText(value.toString());
    if (!value.isDouble())
        return std::nullopt;
    // A whole number keeps its 64-bit digits this way. 0 and fractions take the line below, where
    // 0 still gives "0" and the 'f' format avoids exponents.
    if (const qint64 whole = value.toInteger())
        return QString::number(whole);
    return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
}

template <>
std::optional<QJsonObject> fromJson(const QJsonValue &value)
{
    return value.isObject() ? std::optional(value.toObject()) : std::nullopt;
}

std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    return std::trunc(number) == number && std::abs(number) < 0x1p63 ? std::optional(qint64(number))
                                                                     : std::nullopt;
}

std::optional<QString> jsonText(const QJsonValue &value)
{
    return value.isString() ? std::optional(shownText(value.toString())) : std::nullopt;
}

template <>
std::optional<qint64> detail::exactScalar(const QJsonValue &value)
{
    return wholeNumber(value);
}

template <>
std::optional<double> detail::exactScalar(const QJsonValue &value)
{
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

template <>
std::optional<bool> detail::exactScalar(const QJsonValue &value)
{
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

template <>
std::optional<QString> detail::exactScalar(const QJsonValue &value)
{
    return jsonText(value);
}

template <>
std::optional<QJsonObject> detail::exactScalar(const QJsonValue &value)
{
    return fromJson<QJsonObject>(value);
}

QStringList detail::splitFieldNames(const char *names)
{
    return QString::fromLatin1(names).remove(u' ').split(u',');
}

} // namespace fenniq
