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

private:
    void takeRecords(const QJsonArray &records, int from) override
    {
        QList<T> items;
        for (const QJsonValue record : records) {
            if (std::optional<T> item = m_reader(record))
                items.append(std::move(*item));
            else if (this->paging().misread == Paging::Misread::DropPage)
                return;
        }
        if (from >= this->count())
            this->append(items);
        else
            this->setItems(this->items().first(from) + items);
    }

    Reader m_reader;
};

} // namespace fenniq
