#pragma once

#include <QVariant>

#include <functional>
#include <optional>

namespace fenniq {

/// One value that a row offers to its delegate: a name, and a member or a function of the item. An absent
/// optional reads as empty or 0, so that a reused delegate never keeps an earlier row's value.
template <typename T>
struct Role {
    template <std::invocable<const T &> Getter>
    Role(const char *name, Getter getter)
        : name(name)
        , read([getter = std::move(getter)](const T &item) { return toVariant(std::invoke(getter, item)); })
    {
    }

    QByteArray name;
    std::function<QVariant(const T &)> read;

private:
    template <typename Value>
    static QVariant toVariant(const std::optional<Value> &value)
    {
        return toVariant(value.value_or(Value{}));
    }
    template <typename Value>
    static QVariant toVariant(const Value &value)
    {
        if constexpr (std::is_convertible_v<Value, const char *>)
            return QString(value);
        else
            return QVariant::fromValue(value);
    }
};

template <typename T>
using Roles = QList<Role<T>>;

} // namespace fenniq
