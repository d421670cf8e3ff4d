/*
 * Keeps the values in memory and writes the whole set to one JSON file after a change. The setters
 * go through store, which tells whether anything changed, and only then through write, which saves
 * at once or leaves a copy in m_unwritten for the writer thread.
 */
#include "platform/Defaults.h"

#include "core/Files.h"
#include "core/Text.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace fenniq {

Defaults::Defaults(QString path, Writes writes)
    : m_path(std::move(path))
    , m_writes(writes)
{
    const QJsonValue stored = parseJson(readFile(m_path).value_or(QByteArray()));
    m_values = stored.toObject();
    // A file that doesn't exist counts as intact; one that exists but holds no JSON object does
    // not.
    m_isIntact = stored.isObject() || !QFileInfo::exists(m_path);
    // One thread, so that the writes land in the order of the changes.
    m_writer.setMaxThreadCount(1);
}

Defaults::~Defaults()
{
    // A queued write uses this object's members, so it must end before they go.
    m_writer.waitForDone();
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
    // A missing key reads as undefined, so removing one that isn't there changes nothing and costs
    // no write.
    if (m_values.value(key) == value)
        return false;
    m_values.insert(key, value); // An undefined value removes the key.
    return true;
}

void Defaults::write()
{
    if (m_writes == Writes::AtOnce)
        return save(m_values);
    // Only the newest values need to reach the disk: a write still waiting takes them instead.
    const std::lock_guard lock(m_unwrittenMutex);
    // Values already waiting mean that a queued task hasn't taken them yet, and it will take these
    // newer ones: three quick changes may end in one write.
    if (std::exchange(m_unwritten, m_values))
        return;
    m_writer.start([this] {
        // Emptied before saving, so that a change made during the write queues a task of its own.
        // The lock is released first, so that such a change doesn't wait for the disk.
        std::unique_lock taking(m_unwrittenMutex);
        const QJsonObject values = *std::exchange(m_unwritten, std::nullopt);
        taking.unlock();
        save(values);
    });
}

void Defaults::save(const QJsonObject &values) const
{
    if (!writeFile(m_path, QJsonDocument(values).toJson(), FileAccess::OwnerOnly))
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
