#pragma once

#include "service/Sender.h"
#include "ui/lists/ListModelBase.h"

namespace fenniq {

struct Context;

/// How a `PagedList` asks for its pages and reads the answers.
struct Paging {
    /// What ends the list.
    enum class End {
        ShortPage, ///< A page with fewer than `pageSize` records.
        FirstPage, ///< Only one page is ever asked for.
        Never,     ///< Every pull past the end asks again.
    };
    /// What the user is told of an answer whose code is not 200: nothing, or its message.
    enum class Refusal { Silent, Toast };
    /// What a page brings that holds a record the reader can't read: its other records, or nothing at all.
    enum class Misread { SkipRecord, DropPage };
    /// What a request that got no answer does to the empty view of an empty list: it leaves the view as it
    /// was, takes it away, or shows it.
    enum class Failure { KeepsEmptyView, HidesEmptyView, ShowsEmptyView };
    /// Which answers bring the empty view of an empty list up to date: any that came, or only a page.
    enum class EmptyView { AnyAnswer, PageOnly };
    /// Which shapes of "data" bring a page. An answer of any other shape is refused, and the rows stay.
    enum class Shape {
        Either, ///< An object whose member `recordsKey` is the array of records, or that array itself.
        Member, ///< Only an object whose member `recordsKey` is the array.
        Array,  ///< Only the array itself.
    };

    /// Pages count from 1. Often just the request's function: `.request = UploadPageApi::BoughtList`.
    std::function<Request(int page, int pageSize)> request;
    int pageSize = 12;
    End end = End::ShortPage;
    Refusal refusal = Refusal::Silent;
    Misread misread = Misread::SkipRecord;
    Failure failure = Failure::KeepsEmptyView;
    Shape shape = Shape::Either;
    EmptyView emptyView = EmptyView::AnyAnswer;
    /// The member of "data" that holds the records, where `shape` lets it.
    QString recordsKey = "data";
    /// Reads the "total" beside the records: by default any number or text that spells one.
    std::optional<qint64> (*readTotal)(const QJsonValue &value) = fromJson<qint64>;
    /// Runs after each answer has been applied, failed or not, for what the page wants beside the records.
    std::function<void(const Answer &answer, int page)> onAnswer;
};

/// The paging rules of a `PagedList` and what QML sees of it; the type to declare in a controller's property.
///
/// The page number advances on success only, one request is under way at a time, and a refresh voids it.
class PagedListBase : public fenniq::ListModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists belong to controllers")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool atEnd READ atEnd NOTIFY stateChanged)
    /// Whether the empty view stands in for the rows while there are none: after an answer, and after a
    /// failure as `Paging::failure` has it. Nothing stands in before the first answer.
    Q_PROPERTY(bool showsEmptyView READ showsEmptyView NOTIFY stateChanged)
    /// The "total" of the last page that named one; -1 before.
    Q_PROPERTY(qint64 total READ total NOTIFY totalChanged)

public:
    enum State {
        Unasked,
        Refreshing,
        LoadingMore,
        Loaded,
        Refused, ///< The last answer brought no page.
        Failed,  ///< The last request got no usable answer.
    };
    Q_ENUM(State)

    PagedListBase(Context &context, Paging paging);

    State state() const { return m_state; }
    bool isLoading() const { return m_state == Refreshing || m_state == LoadingMore; }
    bool atEnd() const { return m_atEnd; }
    bool showsEmptyView() const { return m_showsEmptyView; }
    qint64 total() const { return m_total; }

    /// Asks for page 1, which will replace the rows.
    Q_INVOKABLE void refresh();
    /// Refreshes an empty list that is not already loading: for a page that (re)appears.
    Q_INVOKABLE void loadIfEmpty();
    /// Asks for the next page, unless the list has ended or is loading.
    Q_INVOKABLE void loadMore();
    /// `loadMore`, then `done` once nothing is loading any more, whatever came of it.
    void loadMore(std::function<void()> done);
    /// Forgets the rows and the request under way, as for another keyword or account.
    void reset();
    /// Counts page 1 as passed, so that a `loadMore` before any refresh asks for page 2: for a list whose
    /// first page only a refresh brings.
    void passFirstPage() { m_loadedPages = std::max(m_loadedPages, 1); }

signals:
    void stateChanged();
    void totalChanged();

protected:
    const Paging &paging() const { return m_paging; }
    /// Asks again for the last page that came, whose records then take the place of that page's rows; before
    /// any page it refreshes, and while a page is loading it does nothing. See `PagedList::reloadLastPage`.
    void reloadLastPage();
    /// Asks again for the page of the last request, whatever came of it. See `PagedList::reloadAskedPage`.
    void reloadAskedPage();
    /// The records take the place of the rows from `from` on. Of a page asked for `again`, the records equal
    /// to a row before `from` are left out: rows that came first since have pushed that row onto the page.
    virtual void takeRecords(const QJsonArray &records, int from, bool again) = 0;

private:
    void load(int page);
    /// The records of `data` in a shape that `Paging::shape` takes, or undefined.
    QJsonValue recordsIn(const QJsonValue &data) const;
    void apply(const Answer &answer, int page);
    void settle(State state);

    Context &m_context;
    const Paging m_paging;
    State m_state = Unasked;
    int m_loadedPages = 0;
    int m_askedPage = 0;     ///< The page of the last request.
    int m_lastPageStart = 0; ///< The row where the last page that came begins.
    bool m_atEnd = false;
    bool m_showsEmptyView = false;
    qint64 m_total = -1;
    RequestHandle m_request;
    QList<std::function<void()>> m_waiting;
};

} // namespace fenniq
