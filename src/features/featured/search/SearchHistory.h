#pragma once

#include <QStringList>

namespace fenniq {

class Defaults;

/// The keywords that the user searched for last, newest first. They outlive a run.
class SearchHistory {
public:
    explicit SearchHistory(Defaults &defaults)
        : m_defaults(defaults)
    {
    }

    /// Empty when what is stored is anything but a list of texts.
    QStringList entries() const;

    /// A keyword that is there already keeps its place; a new one may push the oldest out.
    void add(const QString &keyword);
    void removeAt(int row);
    void clear();

private:
    void store(const QStringList &entries);

    Defaults &m_defaults;
};

} // namespace fenniq
