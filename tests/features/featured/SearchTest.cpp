/*
 * These tests follow a search from the entry page, with its history and hot keywords, to the
 * results page with its tabs for videos, tags and users. The service's answers are scripted per
 * path, and hits() exposes the list behind each tab, so a test can tell a refused answer from an
 * empty one even where the screen looks the same. One group steps the animation clock by hand and
 * compares grabbed frames. As answers come late, a fault must be queued before the action that
 * sends the request.
 */
#include "features/featured/search/QVX_SearchDetailController.h"
#include "features/featured/search/QVX_SearchMainController.h"
#include "features/featured/search/SearchResults.h"
#include "features/feed/pager/QVX_AcountVideoPlayController.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Journey.h"

namespace fenniq::test {
namespace {

using demo::Fault;

constexpr auto kHot = "/app/api/keywords/hot/top";
constexpr auto kVideos = "/app/api/search/list";
constexpr auto kTags = "/app/api/search/tag";
constexpr auto kUsers = "/app/api/search/user/pages";
constexpr auto kNoHistory = "暂无记录，搜索一下吧";

class Search : public Journey {
protected:
    void open()
    {
        app.start();
        app.tap("searchBtn");
    }
    void searchFor(const QString &text)
    {
        app.type("searchTf", text);
        app.press(Qt::Key_Return);
    }
    QStringList history() const { return app.navigator().find<QVX_SearchMainController>()->historySearchs(); }
    // Tabs count from 0: videos, tags, users. The results page must be open, since neither the
    // lookup nor the cast is checked.
    PagedListBase &hits(int tab) const
    {
        const auto *results = app.navigator().find<QVX_SearchDetailController>();
        return *qobject_cast<SearchResults *>(results->pageAt(tab))->hits();
    }
};

TEST_F(Search, EachTabLoadsWhenFirstShownAndOpensItsPage)
{
    open();
    app.tap("山");
    ASSERT_SOON(app.shows("翻过第七座山，刚好赶上日落"));
    app.screenshot("search-videos");
    // The two other tabs have not been shown yet, so nothing may have been requested for them.
    EXPECT_EQ(service.count(kTags) + service.count(kUsers), 0);
    EXPECT_EQ(hits(0).count(), 12);

    app.tap("videoTile", 2);
    ASSERT_SOON(app.top<QVX_AcountVideoPlayController>());
    VideoFeed &feed = *app.top<QVX_AcountVideoPlayController>()->pager()->feed();
    EXPECT_EQ(feed.currentIndex(), 2);
    // The feed opened from a tile goes on loading the same hits: when it has them all, the list
    // behind the tab is at its end too.
    feed.loadMore();
    ASSERT_SOON(feed.count() == hits(0).total() && hits(0).atEnd());
    app.navigator().back();

    app.tap("口味");
    ASSERT_SOON(app.shows("山野") && app.shows("共4个视频"));
    app.screenshot("search-tags");
    app.tap("tagTile");
    ASSERT_SOON(app.showsTextContaining("层层叠叠的远山和薄雾"));
    app.navigator().back();

    app.tap("用户");
    ASSERT_SOON(app.shows("ID：DEMO01") && app.shows("128400"));
    app.screenshot("search-users");
    app.tap("userRow");
    ASSERT_SOON(app.showsTextContaining("走走停停"));
    app.navigator().back();

    // Each tab was left for a detail page and shown again by now, yet a tab that has results is
    // not fetched twice.
    for (const char *path : {kTags, kUsers}) {
        ASSERT_EQ(service.count(path), 1) << path;
        EXPECT_EQ(service.requests(path).first().parameters["page_size"], 20) << path;
    }
    app.tap("取消");
    EXPECT_EQ(app.navigator().stack()->pages().size(), 1) << "the entry page closes too";
}

TEST_F(Search, TheHistoryOutlivesARunUntilItIsDeleted)
{
    open();
    ASSERT_SOON(app.shows(kNoHistory) && app.shows("hotRow"));
    app.screenshot("search");
    app.settle();
    // Pressed without tapping the field first, so the complaint about missing text can only come
    // if the field already has the focus.
    app.press(Qt::Key_Return);
    EXPECT_TRUE(app.toasted("请输入搜索内容", ToastKind::Error)) << "the field has the focus from the start";

    // Four searches leave three rows: the repeated word keeps its old place as the oldest, and the
    // blanks around the second keyword are stored as typed.
    for (const char *keyword : {"海", " 极光 ", "Demo", "海"}) {
        searchFor(keyword);
        app.tap("重新搜索");
    }
    ASSERT_SOON(app.count("historyRow") == 3);
    EXPECT_TRUE(app.item("searchTf")->property("input").value<QQuickItem *>()->hasActiveFocus());

    // Starting the app again reads the history back from storage, newest first.
    open();
    EXPECT_EQ(history(), QStringList({"Demo", " 极光 ", "海"}));
    app.screenshot("search-history");
    // Once the middle entry is gone, index 1 is the oldest one, so the tap that follows searches
    // for that.
    app.tap("删除这条记录", 1);
    app.tap("historyRow", 1);
    ASSERT_SOON(app.shows("海浪把夕阳揉成了碎金"));

    open();
    EXPECT_EQ(history(), QStringList({"Demo", "海"}));
    EXPECT_FALSE(app.shows(kNoHistory));
    app.tap("清空搜索历史");
    ASSERT_SOON(app.shows(kNoHistory) && !app.shows("historyRow"));
}

TEST_F(Search, HotRowsKeepTheirRanksAndOneWithoutANameSearchesForTheEmptyText)
{
    // The bare number takes rank 1 with no name and a heat of 0. The other two stand on either
    // side of the limit: 10,001 is shortened to 1.0W, while 10,000 is still written out.
    service.faults().once(kHot, Fault::data(QJsonArray{7, QJsonObject{{"name", "甲"}, {"hot_degree", 10'001}},
                                                       QJsonObject{{"name", "乙"}, {"hot_degree", 10'000}}}));
    open();
    ASSERT_SOON(app.shows("3."));
    for (const char *text : {"热度0", "热度1.0W", "热度10000", kNoHistory})
        EXPECT_TRUE(app.shows(text)) << text;
    app.tap("hotRow");
    ASSERT_SOON(app.top<QVX_SearchDetailController>());
    EXPECT_EQ(app.top<QVX_SearchDetailController>()->property("searchkey"), "");
    // The empty text goes into the history like any other keyword.
    EXPECT_EQ(history(), QStringList({""}));

    app.tap("取消");
    service.faults().once(kHot, Fault::refuse(400, "热词维护中"));
    app.tap("searchBtn");
    ASSERT_SOON(app.toasted("热词维护中", ToastKind::Error));
}

TEST_F(Search, AnEmptyTabSaysSoAndAsksAgainWhenShownAgain)
{
    struct Tab {
        const char *title;
        const char *path;
        const char *emptyText;
        bool toastsRefusal;
    };
    const Tab tabs[] = {{"视频", kVideos, "暂无视频，搜搜别的吧", true},
                        {"口味", kTags, "没有发现相关口味，搜搜别的吧", false},
                        {"用户", kUsers, "暂无相关主播，搜搜别的吧", true}};
    open();
    searchFor("没有这个");
    for (int index = 0; const Tab &tab : tabs) {
        app.tap(tab.title);
        ASSERT_SOON(app.shows(tab.emptyText));
        app.screenshot("search-empty-" + QString::number(index++));
    }

    for (int index = 0; const Tab &tab : tabs) {
        // The refusal carries the tab's own title as its message, so a toast found by that text
        // belongs to this tab's request.
        service.faults().once(tab.path, Fault::refuse(400, tab.title));
        // Tapping the tab asks again because its list is empty; a tab with hits would keep them
        // and send nothing.
        app.tap(tab.title);
        ASSERT_SOON(hits(index).state() == PagedListBase::Refused);
        EXPECT_EQ(app.toasted(tab.title), tab.toastsRefusal) << tab.title;
        app.screenshot("search-refused-" + QString::number(index++));
    }
}

TEST_F(Search, VideosComeOnlyInsideAnObjectAndABareArrayLeavesTheViewAsItWas)
{
    // The array is empty, but its form is what counts: it is refused, so the view for an empty
    // result must not appear.
    service.faults().once(kVideos, Fault::data(QJsonArray{}));
    open();
    searchFor("山");
    ASSERT_SOON(hits(0).state() == PagedListBase::Refused);
    EXPECT_FALSE(hits(0).showsEmptyView());
    EXPECT_FALSE(app.shows("暂无视频，搜搜别的吧"));

    hits(0).refresh();
    ASSERT_SOON(app.shows("翻过第七座山，刚好赶上日落"));
    const QJsonObject hit{{"type", "v"}, {"video", QJsonObject{{"id", 1001}, {"title", "数组里的"}}}};
    service.faults().once(kVideos, Fault::data(QJsonArray{hit}));
    hits(0).refresh();
    ASSERT_SOON(hits(0).state() == PagedListBase::Refused);
    // The refused refresh leaves the twelve earlier hits in place.
    EXPECT_EQ(hits(0).count(), 12);
    EXPECT_FALSE(app.shows("数组里的"));
}

TEST_F(Search, TagsComeOnlyInsideAnObjectAndABareArrayLeavesTheViewAsItWas)
{
    service.faults().once(kTags, Fault::data(QJsonArray{}));
    open();
    searchFor("山");
    app.tap("口味");
    ASSERT_SOON(hits(1).state() == PagedListBase::Refused);
    EXPECT_FALSE(app.shows("没有发现相关口味，搜搜别的吧"));

    hits(1).refresh();
    ASSERT_SOON(app.shows("山野"));
    service.faults().once(kTags, Fault::data(QJsonArray{QJsonObject{{"id", 99}, {"title", "数组里的"}}}));
    hits(1).refresh();
    ASSERT_SOON(hits(1).state() == PagedListBase::Refused);
    EXPECT_EQ(hits(1).count(), 1);
    // The refused array also holds one tag, so the count of 1 alone couldn't tell the old list
    // from the new one; this text can.
    EXPECT_FALSE(app.shows("数组里的"));
}

/// The share of the samples of `band` in `before` that `after` draws otherwise, `dy` rows further down.
double missesIn(const QImage &before, const QImage &after, QRect band, int dy = 0)
{
    int samples = 0;
    int misses = 0;
    // Takes every second row and every third column: a band of 390 by 30 gives 130 * 15 = 1950
    // samples. The band must not be empty, as the result is divided by their number, and both it
    // and its shifted copy must lie inside the images.
    for (int y = band.top(); y <= band.bottom(); y += 2) {
        for (int x = band.left(); x <= band.right(); x += 3, ++samples) {
            const QRgb one = before.pixel(x, y);
            const QRgb other = after.pixel(x, y + dy);
            // The three channel differences are summed before the comparison, which then adds 0 or
            // 1. Being off by 8 in each channel makes 24 and still passes; 25 is a miss.
            misses += std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other))
                          + std::abs(qBlue(one) - qBlue(other))
                      > 24;
        }
    }
    return double(misses) / samples;
}

/// How far down `band` of `before` lies in `after`, or -1 where it is found nowhere. Text drawn between two
/// rows may differ at its edges.
int shiftOf(const QImage &before, const QImage &after, QRect band)
{
    // Starts at 0 and stops at the first match, so a band that hasn't moved gives 0. The condition
    // keeps the shifted band's last row inside `after`.
    for (int dy = 0; band.bottom() + dy < after.height(); ++dy) {
        // Of 1950 samples, up to 97 may differ.
        if (missesIn(before, after, band, dy) < 0.05)
            return dy;
    }
    return -1;
}

/// The results page comes and goes without sliding, and goes down with the whole search when it is cancelled.
/// Stepped frame by frame, which the software renderer follows.
class SearchMotion : public Search {
protected:
    /// Whether the frame after `act` already shows, in `band`, what the window shows once all is still.
    bool settlesInOneFrame(const std::function<void()> &act, QRect band)
    {
        QImage next;
        {
            // The clock lives only in this block, so that settle() below runs without it. The
            // frame has to be grabbed while time stands still one step after the action.
            AnimationClock clock;
            act();
            clock.step(std::chrono::milliseconds(16));
            next = app.grab();
        }
        app.settle();
        // Not a single sample may miss, unlike in shiftOf(): a slide or fade still under way would
        // show here.
        return missesIn(app.grab(), next, band) == 0;
    }
};

TEST_F(SearchMotion, TheResultsComeAndGoAtOnceAndSlideDownWithTheSearchWhenItIsCancelled)
{
    using namespace std::chrono_literals;
    open();
    app.settle();
    // The results' tab titles, where the entry page has its hot keywords.
    const QRect titles(0, 70, 390, 30);
    EXPECT_TRUE(settlesInOneFrame([&] { searchFor("山"); }, titles)) << "the results are there at once";
    ASSERT_SOON(app.shows("翻过第七座山，刚好赶上日落"));
    EXPECT_TRUE(settlesInOneFrame([&] { app.tap("重新搜索"); }, titles)) << "and gone at once";

    searchFor("山");
    ASSERT_SOON(app.shows("翻过第七座山，刚好赶上日落"));
    app.settle();
    const QImage results = app.grab();
    // Made after the resting frame was grabbed and before the tap, so the slide advances only by
    // the six steps, 96 milliseconds in all.
    AnimationClock clock;
    app.tap("取消");
    for (int step = 0; step < 6; ++step)
        clock.step(16ms);
    // A result of -1, for titles found nowhere, fails here as well as a shift that is too small.
    EXPECT_GT(shiftOf(results, app.grab(), titles), 20)
        << "on their way down, the results go with the search";
}

TEST_F(Search, ALateAnswerToAnEarlierSearchChangesNothing)
{
    service.faults().once(kVideos, Fault::hold());
    open();
    searchFor("极光");
    // The held answer must belong to the first search, so its request has to be out before the
    // second search begins.
    ASSERT_SOON(service.count(kVideos) == 1);
    app.tap("重新搜索");
    searchFor("樱花");
    ASSERT_SOON(app.shows("风一吹，就下了一场樱花雨"));

    service.faults().release();
    app.tap("用户"); // Its answer comes after the released one.
    ASSERT_SOON(hits(2).state() == PagedListBase::Loaded);
    // The one hit belongs to the second search; the released answer neither replaced it nor added
    // to it.
    EXPECT_EQ(hits(0).count(), 1);
}

TEST_F(Search, AdvertsAndDamagedHitsAreLeftOutOfTheVideos)
{
    const auto hit = [](const char *type, const char *title) {
        return QJsonObject{{"type", type}, {"video", QJsonObject{{"id", 1001}, {"title", title}}}};
    };
    // Only the last of the four entries is usable. The advert has a complete video with the same
    // id, so its type alone rules it out; the second lacks a video and the third isn't an object.
    const QJsonArray page{hit("ad", "广告"), QJsonObject{{"type", "v"}}, 7, hit("v", "留下的")};
    service.faults().once(kVideos, Fault::data(QJsonObject{{"data", page}}));
    open();
    searchFor("山");
    ASSERT_SOON(app.shows("留下的"));
    EXPECT_EQ(hits(0).count(), 1);
}

} // namespace
} // namespace fenniq::test
