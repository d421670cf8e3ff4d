#pragma once

#include "ui/lists/PagedList.h"

namespace fenniq {

/// A list of the message centre: one page only, which is taken whole or not at all, and only in the one
/// shape that its request answers with.
template <typename T>
class MessageList : public PagedList<T> {
public:
    MessageList(Context &context, decltype(Paging::request) request, Paging::Shape shape, Roles<T> roles)
        : PagedList<T>(context,
                       {.request = std::move(request), .end = Paging::End::FirstPage, .shape = shape},
                       std::move(roles))
    {
    }

private:
    void takeRecords(const QJsonArray &records, int, bool) override
    {
        if (const QList<T> read = listFromJson<T>(records); read.size() == records.size())
            this->setItems(read);
    }
};

} // namespace fenniq
