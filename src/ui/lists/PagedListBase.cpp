/*
 * Decides which page to ask for and what its answer does to the list. The public calls pick a
 * page, load() sends the request, and apply() updates the counters, passes the records to
 * takeRecords() and ends in settle(). m_loadedPages follows the pages that came, m_askedPage every
 * request, which is why a failed page can be asked for again.
 */
#include "ui/lists/PagedListBase.h"

#include "ui/Context.h"

namespace fenniq {

PagedListBase::PagedListBase(Context &context, Paging paging)
    : m_context(context)
    , m_paging(std::move(paging))
{
}

void PagedListBase::refresh()
{
    load(1);
}

void PagedListBase::loadIfEmpty()
{
    if (count() == 0 && !isLoading())
        refresh();
}

void PagedListBase::loadMore()
{
    // If page 3 fails, m_loadedPages stays 2 and the next call asks for 3 again.
    if (!m_atEnd && !isLoading())
        load(m_loadedPages + 1);
}

void PagedListBase::reloadLastPage()
{
    if (!isLoading())
        load(std::max(m_loadedPages, 1));
}

void PagedListBase::reloadAskedPage()
{
    if (!isLoading())
        load(std::max(m_askedPage, 1));
}

void PagedListBase::loadMore(std::function<void()> done)
{
    loadMore();
    // At the end of the list no request starts, so `done` runs at once.
    if (isLoading())
        m_waiting.append(std::move(done));
    else
        done();
}

void PagedListBase::reset()
{
    m_request.cancel();
    m_loadedPages = 0;
    m_askedPage = 0;
    m_lastPageStart = 0;
    m_atEnd = false;
    m_showsEmptyView = false;
    m_total = -1;
    takeRecords({}, 0, false);
    emit totalChanged();
    // Settling also runs the callbacks still waiting on the cancelled request, which would
    // otherwise be left without an answer.
    settle(Unasked);
}

void PagedListBase::load(int page)
{
    // Callbacks in m_waiting are kept here and run when the new request settles.
    m_request.cancel();
    m_askedPage = page;
    m_request = m_context.services.sender.send(m_paging.request(page, m_paging.pageSize), this,
                                               [this, page](const Answer &answer) { apply(answer, page); });
    m_state = page == 1 ? Refreshing : LoadingMore;
    emit stateChanged();
}

QJsonValue PagedListBase::recordsIn(const QJsonValue &data) const
{
    const bool takesArray = m_paging.shape != Paging::Shape::Member;
    const bool takesMember = m_paging.shape != Paging::Shape::Array;
    if (data.isArray())
        return takesArray ? data : QJsonValue::Undefined;
    return takesMember && data.isObject() ? data[m_paging.recordsKey] : QJsonValue::Undefined;
}

void PagedListBase::apply(const Answer &answer, int page)
{
    const QJsonValue records = recordsIn(answer.data);
    const bool isPage = answer.ok() && records.isArray();
    if (isPage) {
        // Records that can't be read still count: they say nothing about the end of the list.
        const qsizetype size = records.toArray().size();
        // A page asked for again replaces its rows; any other comes after the rows there are.
        const bool again = page > 1 && page == m_loadedPages;
        // With 12 rows from page 1, page 2 starts at row 12, and asking for it again replaces the
        // rows from 12 on. The minimum keeps the start within the rows there are.
        m_lastPageStart = page == 1 ? 0 : again ? std::min(m_lastPageStart, count()) : count();
        m_loadedPages = page;
        // With a page size of 12, a list of exactly 24 records ends only once page 3 comes back
        // empty.
        m_atEnd = m_paging.end == Paging::End::FirstPage
                  || (m_paging.end == Paging::End::ShortPage && size < m_paging.pageSize);
        takeRecords(records.toArray(), m_lastPageStart, again);
        if (const auto total = m_paging.readTotal(answer.data["total"]); total && total != m_total) {
            m_total = *total;
            emit totalChanged();
        }
    } else if (m_paging.refusal == Paging::Refusal::Toast && !answer.failed() && !answer.ok()) {
        m_context.toasts.showToast(ToastKind::Error, answer.message);
    }
    if (!answer.failed()) {
        if (isPage || m_paging.emptyView == Paging::EmptyView::AnyAnswer)
            m_showsEmptyView = true;
    } else if (m_paging.failure != Paging::Failure::KeepsEmptyView) {
        m_showsEmptyView = m_paging.failure == Paging::Failure::ShowsEmptyView;
    }
    settle(isPage ? Loaded : answer.failed() ? Failed : Refused);
    // Comes after settle(), so the handler finds the new state and rows in place.
    if (m_paging.onAnswer)
        m_paging.onAnswer(answer, page);
}

void PagedListBase::settle(State state)
{
    // Emptied before anything is notified: a listener or callback may call loadMore() again, and
    // what it adds must wait for that new request.
    const auto waiting = std::exchange(m_waiting, {});
    m_state = state;
    emit stateChanged();
    for (const auto &done : waiting)
        done();
}

} // namespace fenniq
