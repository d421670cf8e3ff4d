#include "platform/Defaults.h"

#include "core/Files.h"
#include "core/Text.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace fenniq {

Defaults::Defaults(QString path)
    : m_path(std::move(path))
{
    const QJsonValue stored = parseJson(readFile(m_path).value_or(QByteArray()));
    m_values = stored.toObject();
    m_isIntact = stored.isObject() || !QFileInfo::exists(m_path);
}

QJsonValue Defaults::value(const QString &key) const
{
    return m_values.value(key);
}

std::optional<QString> Defaults::text(const QString &key) const
{
    const QJsonValue stored = value(key);
    return stored.isString() ? std::optional(stored.toString()) : std::nullopt;
}

bool Defaults::store(const QString &key, const QJsonValue &value)
{
    if (m_values.value(key) == value)
        return false;
    m_values.insert(key, value); // An undefined value removes the key.
    return true;
}

void Defaults::write() const
{
    if (!writeFile(m_path, QJsonDocument(m_values).toJson(), FileAccess::OwnerOnly))
        qWarning("Cannot write %s", qUtf8Printable(m_path));
}

void Defaults::setValue(const QString &key, const QJsonValue &value)
{
    if (store(key, value))
        write();
}

void Defaults::setText(const QString &key, const std::optional<QString> &text)
{
    setValue(key, text ? QJsonValue(*text) : QJsonValue(QJsonValue::Undefined));
}

void Defaults::remove(const QString &key)
{
    setText(key, std::nullopt);
}

void Defaults::setTexts(const QList<std::pair<QString, std::optional<QString>>> &texts)
{
    bool changed = false;
    for (const auto &[key, text] : texts)
        changed |= store(key, text ? QJsonValue(*text) : QJsonValue(QJsonValue::Undefined));
    if (changed)
        write();
}

} // namespace fenniq
