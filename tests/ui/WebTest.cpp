#include "support/journey/Drawing.h"
#include "support/journey/Journey.h"
#include "support/journey/Look.h"
#include "ui/web/WebKitController.h"

#include <QSignalSpy>

namespace fenniq::test {
namespace {

class Web : public Journey {
protected:
    void SetUp() override { app.start(); }

    QUrl serve(const QString &path, const QByteArray &html)
    {
        service.faults().always(path,
                                demo::Fault::reply(demo::Reply::bytes("text/html; charset=utf-8", html)));
        return service.url(demo::Host::Api, path);
    }
    bool loads()
    {
        return waitUntil([&] { return app.shows("webBrowser") && !app.shows("webProgress"); });
    }
};

TEST_F(Web, APageOfTheServiceLoadsAndNamesTheBar)
{
    const QUrl home(app.services().appInfo.sys().app_url.value());
    app.navigator().push(route::Web{home, "官网"});
    EXPECT_EQ(app.top<WebKitController>()->title(), "官网");
    ASSERT_TRUE(loads());
    ASSERT_SOON(app.showsTextContaining("Fenniq"));
    app.screenshot("web");
    app.tap("back");

    app.navigator().push(route::Web{serve("/untitled", "<p>你好").toString() + "?phone=138 00", "在线客服"});
    app.settle();
    ASSERT_TRUE(loads());
    ASSERT_SOON(app.top<WebKitController>()->title() == "")
        << "once it has loaded, a document without a title "
           "clears the bar's, and its address is none";
}

using DrawnWeb = Web;

// Under the bar, the web view is white where the document paints nothing: before it loads, once it has, and
// when there is no document at all.
TEST_F(DrawnWeb, TheGroundUnderTheDocumentIsWhite)
{
    const QRectF below(0, 64 + 200, 390, 300); // Under the document's one line.
    app.navigator().push(route::Web{{}, "空白"});
    ASSERT_SOON(app.shows("空白"));
    app.settle();
    EXPECT_TRUE(look::holds(app, {look::fills("without a document", below, Qt::white)}));
    app.screenshot("web-empty");
    app.tap("back");

    service.faults().always("/short", {.instead = demo::Reply::bytes("text/html; charset=utf-8", "<p>你好"),
                                       .lateBy = std::chrono::seconds(2)});
    app.navigator().push(route::Web{service.url(demo::Host::Api, "/short"), "短页"});
    ASSERT_SOON(app.shows("webBrowser") && app.shows("webProgress"));
    EXPECT_TRUE(
        look::holds(app, {look::fills("while it loads", below, Qt::white)}, std::chrono::milliseconds(0)));
    ASSERT_TRUE(loads());
    EXPECT_TRUE(look::holds(app, {look::fills("once it has loaded", below, Qt::white)}));
    app.screenshot("web-ground");
}

TEST_F(Web, TheBarKeepsTheCallersTitleUntilTheDocumentNamesItself)
{
    // The document starts to arrive long before its title does.
    const QByteArray start =
        "<!doctype html><html><head><meta charset=utf-8><!--" + QByteArray(4096, ' ') + "-->";
    const QByteArray page = start + "<title>客服小助手</title></head><body><p>您好，请问有什么可以帮您？";
    service.faults().always("/support", {.instead = demo::Reply::bytes("text/html; charset=utf-8", page),
                                         .held = true,
                                         .sentShare = double(start.size()) / double(page.size())});
    const QUrl url = service.url(demo::Host::Api, "/support");
    app.navigator().push(route::Web{url, "在线客服"});
    QQuickItem *browser = app.item("webBrowser");
    const auto reported = [browser] { return browser->property("title").toString(); };
    // The property changes a little before the browser says so, and the page hears of it.
    ASSERT_EQ(reported(), "") << "too late to hear the first title";
    const QSignalSpy titles(browser, SIGNAL(titleChanged()));
    ASSERT_SOON(titles.count() > 0);
    EXPECT_TRUE(reported().contains(url.authority())) << "the engine stands the address in for a title";
    app.screenshot("web-title-to-come");
    ASSERT_EQ(app.top<WebKitController>()->title(), "在线客服");
    EXPECT_TRUE(showsAsItIs(app, "在线客服"));

    service.faults().release("/support");
    ASSERT_SOON(titles.count() > 1 && reported() == "客服小助手");
    EXPECT_EQ(app.top<WebKitController>()->title(), "客服小助手");
    EXPECT_TRUE(showsAsItIs(app, "客服小助手"));
    app.screenshot("web-titled");
}

TEST_F(Web, AnAddressInAnyOfItsFormsIsNoTitle)
{
    // Nothing is loaded: the titles are those an engine may report for these addresses.
    app.navigator().push(route::Web{QUrl("ftp://nowhere.example/"), "在线客服"});
    auto *page = app.top<WebKitController>();
    ASSERT_TRUE(page);
    const struct {
        const char *title;
        const char *url;
        bool titled; // Otherwise the bar keeps its title while loading, and shows none once loaded.
    } cases[] = {
        {"https://h.example", "https://h.example/", false},
        {"https://h.example:8443", "https://h.example:8443/", false},
        {"h.example/help?from=Mine", "https://h.example/help?from=Mine", false},
        {"h.example:8080/x", "http://h.example:8080/x", false},
        {"h.example/", "https://user:secret@h.example/", false},
        {"H.EXAMPLE", "https://h.example/", false},
        {"  ", "https://h.example/", false},
        {"", "https://h.example/", false},
        {"客服小助手", "https://h.example/", true},
        {"h.example 帮助中心", "https://h.example/", true},
        {"帮助", "https://other.example/h.example", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.title) + " at " + c.url);
        const QUrl url(c.url);
        page->takeDocumentTitle("先前", url, false);
        page->takeDocumentTitle(c.title, url, true);
        EXPECT_EQ(page->title(), c.titled ? c.title : "先前");
        page->takeDocumentTitle(c.title, url, false);
        EXPECT_EQ(page->title(), c.titled ? c.title : "");
    }
}

TEST_F(Web, APageStaysOnTheWebAndOpensNoWindow)
{
    app.navigator().push(route::Web{QUrl("file:///etc/hostname")});
    EXPECT_TRUE(app.top<WebKitController>()->property("openUrl").toUrl().isEmpty());

    const QUrl url = serve("/wild", R"(<script>
        const popUp = window.open('/pop-up');
        location = URL.createObjectURL(new Blob(['<title>escaped</title>'], {type: 'text/html'}));
        setTimeout(() => document.title = `pop-up ${popUp}, bridge ${typeof qt}`, 500);
    </script>)");
    app.navigator().push(route::Web{url});
    ASSERT_SOON(app.shows("pop-up null, bridge undefined"));
    EXPECT_EQ(service.count("/pop-up"), 0);
}

TEST_F(Web, SwipesFromTheEdgesGoThroughTheHistoryBeforeTheyCloseThePage)
{
    const QUrl second = serve("/second", "<title>第二页</title>");
    app.navigator().push(route::Web{
        serve("/first", "<title>第一页</title><a href=/second style='position:fixed;inset:0'>下一页</a>")});
    ASSERT_SOON(app.shows("第一页"));
    // The engine drops taps until it has drawn, and each further tap would start the link anew.
    const auto arrived = [&] { return app.shows("第二页"); };
    ASSERT_SOON((app.tap("webBrowser"), waitUntil(arrived, std::chrono::seconds(3))));
    const auto swipeBack = [&] { app.dragFrom({5, 400}, {250, 0}); };
    swipeBack();
    ASSERT_SOON(app.shows("第一页"));
    app.dragFrom({385, 400}, {-250, 0});
    ASSERT_SOON(app.shows("第二页"));

    ASSERT_TRUE(loads());
    const qsizetype requests = service.count("/second");
    app.top<WebKitController>()->refreshWebView();
    ASSERT_SOON(service.count("/second") > requests);
    app.top<WebKitController>()->didTapActionButton();
    app.tap("复制");
    EXPECT_EQ(app.clipboard, second.toString());

    app.settle();
    swipeBack();
    ASSERT_SOON(app.shows("第一页"));
    swipeBack();
    ASSERT_SOON(!app.top<WebKitController>());
}

} // namespace
} // namespace fenniq::test
