/*
 * Reads the stored list afresh for each change and writes it back whole, so nothing is cached
 * between calls.
 */
#include "features/featured/search/SearchHistory.h"

#include "platform/Defaults.h"
#include "service/StoredKeys.h"

#include <QJsonArray>

namespace fenniq {
namespace {

constexpr qsizetype kMostEntries = 9;

} // namespace

QStringList SearchHistory::entries() const
{
    QStringList entries;
    for (const QJsonValue entry : m_defaults.value(DefaultsKey::kSearchHistory).toArray()) {
        // One entry of another type voids the whole list, and the next `add` then replaces it.
        if (!entry.isString())
            return {};
        entries.append(entry.toString());
    }
    return entries;
}

void SearchHistory::add(const QString &keyword)
{
    // With 9 entries, the new one goes before the first 8 and the ninth is dropped.
    if (const QStringList earlier = entries(); !earlier.contains(keyword))
        store(QStringList{keyword} + earlier.mid(0, kMostEntries - 1));
}

void SearchHistory::removeAt(int row)
{
    QStringList kept = entries();
    if (row < 0 || row >= kept.size())
        return;
    kept.removeAt(row);
    store(kept);
}

void SearchHistory::clear()
{
    m_defaults.remove(DefaultsKey::kSearchHistory);
}

void SearchHistory::store(const QStringList &entries)
{
    m_defaults.setValue(DefaultsKey::kSearchHistory, QJsonArray::fromStringList(entries));
}

} // namespace fenniq
