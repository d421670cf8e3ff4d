#include "WorksPage.h"
#include "support/journey/Journey.h"

#include <QAbstractItemModelTester>

namespace fenniq::test {
namespace {

using demo::Fault;

Fault pageOf(std::initializer_list<int> ids)
{
    QJsonArray records;
    for (const int id : ids)
        records.append(QJsonObject{{"id", id}});
    return Fault::data(QJsonObject{{"data", records}, {"total", 99}});
}

/// A row of the list, which is one of the author's works, known by its id.
struct Work {
    qint64 id = 0;

    bool operator==(const Work &) const = default;
};

class PagedLists : public Journey {
protected:
    void SetUp() override { app.start(); }

    PagedList<Work> &make(Paging paging = {.pageSize = 2})
    {
        return list.emplace(app.context(), works(std::move(paging)), Roles<Work>{{"id", &Work::id}},
                            [](const QJsonValue &record) { return Work{record["id"].toInteger()}; });
    }
    /// Lets the request under way finish.
    bool settles()
    {
        return waitUntil([&] { return !list->isLoading(); });
    }
    void answer(const QList<Fault> &faults)
    {
        for (const Fault &fault : faults)
            service.faults().once(kWorksPath, fault);
    }
    QList<qint64> ids() const
    {
        QList<qint64> ids;
        for (const Work &work : list->items())
            ids.append(work.id);
        return ids;
    }
    QList<int> pagesAsked() const
    {
        QList<int> pages;
        for (const demo::Received &request : service.requests(kWorksPath))
            pages.append(request.parameters["page"].toInt());
        return pages;
    }

    std::optional<PagedList<Work>> list;
};

TEST_F(PagedLists, AFailedPageIsAskedForAgainAndAShortOneEndsTheList)
{
    answer({pageOf({1, 2}), Fault::status(500), Fault::refuse(400, "no"), Fault::data("odd"), pageOf({3})});
    make();
    for (const auto expected : {list->Loaded, list->Failed, list->Refused, list->Refused, list->Loaded}) {
        list->loadMore();
        list->loadMore();
        ASSERT_TRUE(settles());
        EXPECT_EQ(list->state(), expected);
    }
    list->loadMore();

    EXPECT_FALSE(list->isLoading());
    EXPECT_EQ(pagesAsked(), QList({1, 2, 2, 2, 2}));
    EXPECT_EQ(ids(), QList<qint64>({1, 2, 3}));
    EXPECT_EQ(list->total(), 99);
    EXPECT_TRUE(app.toasts.isEmpty());
}

TEST_F(PagedLists, ARefreshVoidsAnOlderAnswerAndAFailedOneKeepsThePlace)
{
    Fault late = pageOf({8, 9});
    late.held = true;
    answer({pageOf({1, 2}), late, pageOf({3, 4}), Fault::drop(), pageOf({5, 6})});
    make().refresh();
    ASSERT_TRUE(settles());

    int told = 0;
    list->loadMore([&] { ++told; });
    ASSERT_SOON(service.count(kWorksPath) == 2);
    list->refresh();
    ASSERT_TRUE(settles());
    service.faults().release();
    list->refresh();
    ASSERT_TRUE(settles());
    list->loadMore();
    ASSERT_TRUE(settles());

    EXPECT_EQ(ids(), QList<qint64>({3, 4, 5, 6}));
    EXPECT_EQ(pagesAsked(), QList({1, 2, 1, 1, 2}));
    EXPECT_EQ(told, 1) << "whoever waited for the voided page is not left waiting";
}

TEST_F(PagedLists, TheLastPageAskedForAgainTakesThePlaceOfItsRows)
{
    answer({pageOf({1, 2}), pageOf({3})});
    make().reloadLastPage();
    ASSERT_TRUE(settles());
    list->loadMore();
    ASSERT_TRUE(settles());
    EXPECT_TRUE(list->atEnd());

    const struct {
        Fault page;
        QList<qint64> ids;
        bool atEnd;
    } reloads[] = {
        {pageOf({3, 4}), {1, 2, 3, 4}, false},
        {Fault::drop(), {1, 2, 3, 4}, false},
        {pageOf({}), {1, 2}, true},
        // A row that has come first since pushed the last of the page before onto this one.
        {pageOf({2, 3}), {1, 2, 3}, false},
    };
    for (const auto &[page, ids, atEnd] : reloads) {
        answer({page});
        list->reloadLastPage();
        ASSERT_TRUE(settles());
        EXPECT_EQ(this->ids(), ids);
        EXPECT_EQ(list->atEnd(), atEnd);
    }
    EXPECT_EQ(pagesAsked(), QList({1, 2, 2, 2, 2, 2}));

    // The page under way is as fresh as any other: a reload leaves it to come.
    answer({pageOf({0, 1})});
    list->refresh();
    list->reloadLastPage();
    ASSERT_TRUE(settles());
    EXPECT_EQ(ids(), QList<qint64>({0, 1}));
    EXPECT_EQ(pagesAsked(), QList({1, 2, 2, 2, 2, 2, 1}));
}

TEST_F(PagedLists, AFailureLeavesTheEmptyViewAsTheOptionSays)
{
    using enum Paging::Failure;
    const struct {
        Paging::Failure failure;
        bool beforeAnyAnswer;
        bool afterAnEmptyAnswer;
    } cases[] = {{KeepsEmptyView, false, true}, {HidesEmptyView, false, false}, {ShowsEmptyView, true, true}};
    for (const auto &[failure, beforeAnyAnswer, afterAnEmptyAnswer] : cases) {
        SCOPED_TRACE(int(failure));
        answer({Fault::drop(), pageOf({}), Fault::status(502)});
        make({.pageSize = 2, .failure = failure}).refresh();
        ASSERT_TRUE(settles());
        EXPECT_EQ(list->showsEmptyView(), beforeAnyAnswer);
        list->refresh();
        ASSERT_TRUE(settles());
        EXPECT_TRUE(list->showsEmptyView());
        list->refresh();
        ASSERT_TRUE(settles());
        EXPECT_EQ(list->showsEmptyView(), afterAnEmptyAnswer);
        list->reset();
        EXPECT_FALSE(list->showsEmptyView());
    }
}

TEST_F(PagedLists, OptionsChangeTheEndAndTheRefusal)
{
    answer({Fault::refuse(400, "不行"), pageOf({1, 2}), pageOf({})});
    make({.pageSize = 2, .end = Paging::End::FirstPage, .refusal = Paging::Refusal::Toast}).refresh();
    ASSERT_SOON(app.toasted("不行", ToastKind::Error));
    list->loadIfEmpty();
    ASSERT_TRUE(settles());
    EXPECT_TRUE(list->atEnd());

    make({.end = Paging::End::Never}).refresh();
    ASSERT_TRUE(settles());
    EXPECT_FALSE(list->atEnd());
}

TEST_F(PagedLists, TheViewsShowNothingForACutListAndRefreshLoadAndEndByThemselves)
{
    for (const QString view : {"WorksGrid", "WorksList"}) {
        const QString empty = view == "WorksGrid" ? "该主播暂无作品" : "暂无数据";
        service.forgetRequests();
        answer({Fault::drop(), pageOf({})});
        auto *page = app.navigator().push<WorksPage>(view);
        ASSERT_SOON(service.count(kWorksPath) == 1 && !page->videos.isLoading());
        // Below the navigation bar of the list's page.
        ASSERT_SOON(app.drawsNothingIn({0, 120, 390, 600}));
        EXPECT_FALSE(app.shows(empty));
        app.screenshot(view + "-cut");
        app.dragFrom({195, 150}, {0, 400});
        app.item(empty);
        app.screenshot(view + "-empty");

        answer({Fault::hold()});
        app.dragFrom({195, 150}, {0, 400});
        app.item("正在刷新");
        app.screenshot(view + "-refreshing");
        service.faults().release();
        ASSERT_SOON(page->videos.count() >= 12 && !app.shows("正在刷新"));
        app.screenshot(view);

        ASSERT_SOON((app.dragFrom({195, 700}, {0, -500}), page->videos.atEnd()));
        EXPECT_EQ(page->videos.count(), page->videos.total());
        EXPECT_EQ(pagesAsked(), QList({1, 1, 1, 2}));
        app.tap("已经到底了");
        app.screenshot(view + "-end");
        page->close();
    }
}

TEST_F(PagedLists, TheViewsAskForTheNextPageOnlyWhenTheUserScrollsToTheEndAndAgainAfterAFailure)
{
    using namespace std::chrono_literals;
    const auto asksMore = [&](qsizetype pages) {
        return waitUntil([&] { return pagesAsked().size() > pages; }, 300ms);
    };
    for (const QString view : {"WorksGrid", "WorksList"}) {
        service.forgetRequests();
        auto *page = app.navigator().push<WorksPage>(view, works({.end = Paging::End::Never}));
        ASSERT_SOON(page->videos.count() == 12);
        EXPECT_FALSE(asksMore(1)) << "a page is not asked for before the user scrolls";

        answer({Fault::drop()});
        ASSERT_SOON((app.dragFrom({195, 700}, {0, -500}), pagesAsked().size() == 2));
        ASSERT_TRUE(waitUntil([&] { return !page->videos.isLoading(); }));
        app.settle();
        EXPECT_FALSE(app.shows("加载失败，点击重试")) << "a page that did not come says nothing";

        auto *above = app.navigator().push<QVX_BaseViewController>("Test/Widgets");
        app.settle();
        above->close();
        app.settle();
        EXPECT_FALSE(asksMore(2)) << "a list that is shown again asks for nothing";

        app.dragFrom({195, 700}, {0, -500});
        ASSERT_SOON(pagesAsked().size() == 3);
        EXPECT_EQ(pagesAsked(), QList({1, 2, 2})) << view.toStdString();
        page->close();
        app.settle();
    }
}

TEST(ListModel, TellsViewsOfEveryChange)
{
    struct Item {
        int id;
        std::optional<QString> name;
    };
    ListModel<Item> model{{{"id", &Item::id}, {"name", &Item::name}}};
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto names = [&] {
        QStringList names;
        for (int row = 0; row < model.count(); ++row)
            names.append(model.data(model.index(row), model.roleNames().key("name")).toString());
        return names.join(',');
    };

    model.setItems({{1, "a"}, {2, "b"}, {3, "c"}});
    model.setItems({{4, {}}, {5, "e"}});
    model.insert(1, {{6, "f"}, {7, "g"}});
    EXPECT_EQ(names(), ",f,g,e");
    model.removeIf([](const Item &item) { return item.id > 5; });
    EXPECT_TRUE(
        model.update([](const Item &item) { return item.id == 5; }, [](Item &item) { item.name = "x"; }));
    EXPECT_EQ(names(), ",x");
    EXPECT_EQ(model.at(2), nullptr);
}

} // namespace
} // namespace fenniq::test
