#pragma once

#include "ui/lists/ListModel.h"
#include "ui/lists/PagedListBase.h"

namespace fenniq {

/// A list that fills itself from the service, page by page. `PagedListView` and `PagedGridView` show it with
/// pull-to-refresh, load-more and the empty and error views; the controller only starts it with `refresh()`
/// or `loadIfEmpty()`.
///
///     m_videos(context, {.request = UploadPageApi::BoughtList}, videoTileRoles())
template <typename T>
class PagedList : public ListModel<T, PagedListBase> {
public:
    /// Makes an item of one record, or nothing to leave the record out.
    using Reader = std::function<std::optional<T>(const QJsonValue &record)>;

    PagedList(Context &context, Paging paging, Roles<T> roles, Reader reader = fromJson<T>)
        : ListModel<T, PagedListBase>(std::move(roles), context, std::move(paging))
        , m_reader(std::move(reader))
    {
    }

    /// Asks again for the last page that came, for a list that is shown again and may have grown since.
    /// Its answer takes the place of that page's rows, less the records equal to a row before them, so that
    /// a row shows once also when the rows that come first have grown and pushed it onto the page. Before any
    /// page it refreshes. While a page is loading it does nothing: the answer to come is as fresh, and lands
    /// as it would have.
    void reloadLastPage() requires std::equality_comparable<T> { PagedListBase::reloadLastPage(); }
    /// As `reloadLastPage`, but for the page of the last request, whatever came of it: a page that was
    /// refused or got no answer is asked for again, and comes after the rows there are.
    void reloadAskedPage() requires std::equality_comparable<T> { PagedListBase::reloadAskedPage(); }

private:
    void takeRecords(const QJsonArray &records, int from, bool again) override
    {
        QList<T> items;
        for (const QJsonValue record : records) {
            if (std::optional<T> item = m_reader(record))
                items.append(std::move(*item));
            else if (this->paging().misread == Paging::Misread::DropPage)
                return;
        }
        const QList<T> kept = this->items().first(std::min<qsizetype>(from, this->count()));
        // Only the reloads ask for a page again, and only of a T that compares.
        if constexpr (std::equality_comparable<T>) {
            if (again)
                items.removeIf([&](const T &item) { return kept.contains(item); });
        }
        if (kept.size() == this->count())
            this->append(items);
        else
            this->setItems(kept + items);
    }

    Reader m_reader;
};

} // namespace fenniq
