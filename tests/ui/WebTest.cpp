#include "support/journey/Journey.h"
#include "ui/web/WebKitController.h"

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
    EXPECT_EQ(app.top<WebKitController>()->title(), "在线客服") << "an address is no title";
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

} // namespace
} // namespace fenniq::test
