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

/// What `exactFromJson` makes of a value in a shape other than its field's: an absent field, or a record that
/// can't be read.
enum class Misfit { Absent, Fails };

/// Reads a model, or a list of them, whose page names one JSON shape for each field and converts nothing: an
/// integer is a whole number (`wholeNumber`), a text a string (`jsonText`), a Boolean true or false; absent
/// and null are absent. In a list, an entry that can't be read is left out, or with `Misfit::Fails` fails the
/// whole list.
template <typename T>
std::optional<T> exactFromJson(const QJsonValue &value, Misfit misfit);
/// `exactFromJson` over the fields of `model` that `object` holds in their shape; the others keep their
/// value. Whether no field misfits.
template <typename T>
bool exactInto(T &model, const QJsonObject &object, Misfit misfit);

namespace detail {

QStringList splitFieldNames(const char *names);

template <typename T>
std::optional<T> exactScalar(const QJsonValue &value);
template <>
std::optional<qint64> exactScalar(const QJsonValue &value);
template <>
std::optional<double> exactScalar(const QJsonValue &value);
template <>
std::optional<bool> exactScalar(const QJsonValue &value);
template <>
std::optional<QString> exactScalar(const QJsonValue &value);
template <>
std::optional<QJsonObject> exactScalar(const QJsonValue &value);

template <typename T>
struct Unwrapped {
    using type = T;
};
template <typename T>
struct Unwrapped<std::optional<T>> {
    using type = T;
};

/// Whether the record still reads.
template <typename Field>
bool readExactField(Field &field, const QJsonValue &value, Misfit misfit)
{
    if (value.isUndefined() || value.isNull())
        return true;
    auto read = exactFromJson<typename Unwrapped<Field>::type>(value, misfit);
    const bool fits = read.has_value();
    if constexpr (std::is_same_v<Field, typename Unwrapped<Field>::type>) {
        if (fits)
            field = std::move(*read);
    } else if (fits) {
        field = std::move(read);
    }
    return fits || misfit == Misfit::Absent;
}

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

template <typename T>
std::optional<T> exactFromJson(const QJsonValue &value, Misfit misfit)
{
    if constexpr (Mappable<T>) {
        T result;
        if (!value.isObject() || !exactInto(result, value.toObject(), misfit))
            return std::nullopt;
        return result;
    } else if constexpr (requires { typename T::value_type; }
                         && !std::is_same_v<T, QString> && !std::is_same_v<T, QJsonObject>) {
        if (!value.isArray())
            return std::nullopt;
        T result;
        for (const QJsonValue entry : value.toArray()) {
            if (auto read = exactFromJson<typename T::value_type>(entry, misfit))
                result.append(std::move(*read));
            else if (misfit == Misfit::Fails)
                return std::nullopt;
        }
        return result;
    } else {
        return detail::exactScalar<T>(value);
    }
}

template <typename T>
bool exactInto(T &model, const QJsonObject &object, Misfit misfit)
{
    T::checkFieldCount(model);
    static const QStringList keys = detail::splitFieldNames(T::kFieldNames);
    auto key = keys.begin();
    bool fits = true;
    model.visitFields([&](auto &...field) {
        ((fits = detail::readExactField(field, object.value(*key++), misfit) && fits), ...);
    });
    return fits;
}

/// The entries of the array `value` that read as `T`; empty when it is no array.
template <typename T>
QList<T> listFromJson(const QJsonValue &value)
{
    return fromJson<QList<T>>(value).value_or(QList<T>());
}

} // namespace fenniq
