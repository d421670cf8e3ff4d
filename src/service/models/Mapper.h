#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <optional>

/// Makes a plain struct a model that `fromJson` can fill: list its members, whose names are the JSON keys.
/// Forgetting one does not compile. (No tuple of the members: that costs seconds in every file that sees it.)
#define FENNIQ_FIELDS(...)                                                                                   \
    static constexpr const char *kFieldNames = #__VA_ARGS__;                                                 \
    void visitFields(auto visit)                                                                             \
    {                                                                                                        \
        visit(__VA_ARGS__);                                                                                  \
    }                                                                                                        \
    static void checkFieldCount(auto &model)                                                                 \
    {                                                                                                        \
        [[maybe_unused]] auto &[__VA_ARGS__] = model;                                                        \
    }

namespace fenniq {

template <typename T>
concept Mappable = requires
{
    T::kFieldNames;
};

/// Reads `value` as a model, a list, or one of qint64, double, bool, QString and QJsonObject. Gives nothing
/// for an absent value, null, or a value of another shape.
///
/// The service is loose with scalars, so numbers and the texts that spell them stand in for each other, and 0
/// and 1 for Booleans. A text is cut as `shownText` does. In a model, a field that can't be read keeps its
/// default; in a list, such an entry is left out.
template <typename T>
std::optional<T> fromJson(const QJsonValue &value);

template <>
std::optional<qint64> fromJson(const QJsonValue &value);
template <>
std::optional<double> fromJson(const QJsonValue &value);
template <>
std::optional<bool> fromJson(const QJsonValue &value);
template <>
std::optional<QString> fromJson(const QJsonValue &value);
template <>
std::optional<QJsonObject> fromJson(const QJsonValue &value);

/// `text` from the service, cut to a length that a view can take: no screen shows more.
QString shownText(QString text);

/// A field whose page names one JSON shape for it reads by that shape alone, where `fromJson` would convert:
/// a whole JSON number (not its text, nor a fraction) ...
std::optional<qint64> wholeNumber(const QJsonValue &value);
/// ... or a JSON string (not a number).
std::optional<QString> jsonText(const QJsonValue &value);

namespace detail {

QStringList splitFieldNames(const char *names);

template <typename T>
void readField(T &field, const QJsonValue &value)
{
    if (auto read = fromJson<T>(value))
        field = std::move(*read);
}

template <typename T>
void readField(std::optional<T> &field, const QJsonValue &value)
{
    if (auto read = fromJson<T>(value))
        field = std::move(read);
}

} // namespace detail

template <typename T>
std::optional<T> fromJson(const QJsonValue &value)
{
    T result;
    if constexpr (Mappable<T>) {
        if (!value.isObject())
            return std::nullopt;
        T::checkFieldCount(result);
        static const QStringList keys = detail::splitFieldNames(T::kFieldNames);
        const QJsonObject object = value.toObject();
        auto key = keys.begin();
        result.visitFields([&](auto &...field) { (detail::readField(field, object.value(*key++)), ...); });
    } else {
        static_assert(std::is_same_v<T, QList<typename T::value_type>>, "neither a model nor a list");
        if (!value.isArray())
            return std::nullopt;
        for (const QJsonValue entry : value.toArray()) {
            if (auto read = fromJson<typename T::value_type>(entry))
                result.append(std::move(*read));
        }
    }
    return result;
}

/// The entries of the array `value` that read as `T`; empty when it is no array.
template <typename T>
QList<T> listFromJson(const QJsonValue &value)
{
    return fromJson<QList<T>>(value).value_or(QList<T>());
}

} // namespace fenniq
