#pragma once

#include "ui/lists/ListModelBase.h"
#include "ui/lists/Role.h"

namespace fenniq {

/// A list of plain values as a model for QML views.
///
///     ListModel<SimUserModel> m_users{{
///         {"nick", &SimUserModel::nick},
///         {"followed", [](const SimUserModel &user) { return user.is_focus == 1; }},
///     }};
template <typename T, typename Base = ListModelBase>
class ListModel : public Base {
public:
    template <typename... BaseArguments>
    explicit ListModel(Roles<T> roles, BaseArguments &&...arguments)
        : Base(std::forward<BaseArguments>(arguments)...)
        , m_roles(std::move(roles))
    {
    }

    const QList<T> &items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }
    /// Null for a row that doesn't exist: a view's index may be stale by the time it is used.
    const T *at(int row) const { return row >= 0 && row < m_items.size() ? &m_items[row] : nullptr; }

    /// The first row that `matches`, or -1.
    int indexOf(const std::predicate<const T &> auto &matches) const
    {
        const auto found = std::ranges::find_if(m_items, matches);
        return found == m_items.end() ? -1 : int(found - m_items.begin());
    }

    /// Replaces the items. Rows that exist before and after are changed in place, so a view keeps its
    /// delegates and its scroll position.
    void setItems(const QList<T> &items)
    {
        const int kept = int(std::min(items.size(), m_items.size()));
        remove(kept, int(m_items.size()) - kept);
        m_items = items.first(kept);
        changed(0, kept);
        append(items.sliced(kept));
    }

    void clear() { setItems({}); }
    void append(const T &item) { insert(int(m_items.size()), {item}); }
    void append(const QList<T> &items) { insert(int(m_items.size()), items); }

    void insert(int row, const QList<T> &items)
    {
        if (items.isEmpty())
            return;
        this->beginInsertRows({}, row, row + int(items.size()) - 1);
        for (const T &item : items)
            m_items.insert(row++, item);
        this->endInsertRows();
    }

    /// Runs `change` on every item that `matches`. Answers find their item this way, by id, because its
    /// row may have moved since the request. False when none matched.
    bool update(const std::predicate<const T &> auto &matches, std::invocable<T &> auto change)
    {
        bool any = false;
        for (int row = 0; row < m_items.size(); ++row) {
            if (matches(m_items.at(row))) {
                change(m_items[row]);
                changed(row, 1);
                any = true;
            }
        }
        return any;
    }

    void removeIf(const std::predicate<const T &> auto &matches)
    {
        for (int row = int(m_items.size()) - 1; row >= 0; --row) {
            if (matches(m_items.at(row)))
                remove(row, 1);
        }
    }

    /// Has the views read every row again, for roles that depend on more than the item.
    void reread() { changed(0, int(m_items.size())); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_items.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const T *item = at(index.row());
        const int position = role - Qt::UserRole;
        return item && position >= 0 && position < m_roles.size() ? m_roles[position].read(*item)
                                                                  : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (const Role<T> &role : m_roles)
            names.insert(Qt::UserRole + int(names.size()), role.name);
        return names;
    }

private:
    void changed(int row, int count)
    {
        if (count > 0)
            emit this->dataChanged(this->index(row), this->index(row + count - 1));
    }

    void remove(int row, int count)
    {
        if (count <= 0)
            return;
        this->beginRemoveRows({}, row, row + count - 1);
        m_items.remove(row, count);
        this->endRemoveRows();
    }

    Roles<T> m_roles;
    QList<T> m_items;
};

} // namespace fenniq
