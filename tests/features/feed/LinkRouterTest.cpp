/*
 * Checks how a scheme and a link turn into a destination, and what the app does when one is
 * followed. The first two tests call resolve and resolveTask directly and compare plain values,
 * with no app running. The last starts the app and goes through open and openBanner, then looks at
 * the page on top, the tab requested and the addresses handed to the browser.
 */
#include "ui/navigation/LinkRouter.h"

#include "support/journey/Journey.h"
#include "support/journey/RouteSpy.h"

namespace fenniq::test {
namespace {

using namespace LinkRouter;
using enum Destination::Kind;

TEST(LinkRouter, EachPlaceReadsLinksByItsOwnRules)
{
    const std::optional<QString> none;
    const QString address = "https://example.org/a";
    const struct {
        std::optional<QString> scheme;
        std::optional<QString> link;
        Rules rules;
        Destination expected;
    } cases[] = {
        {"phone://", "", kFeedAdvert, {BindPhone}},
        {"phone://", none, kFeedAdvert, {}},
        {"phone://", none, kLaunchAdvert, {}},
        {"phone://", none, kBanner, {BindPhone}},
        {"phone://more", "", kBanner, {}},
        {"Phone://", "", kBanner, {}},
        {"video://", "12", kFeedAdvert, {Video, "12"}},
        {"video://", none, kBanner, {}},
        {"video://12", "12", kBanner, {}},
        {"url://", address, kFeedAdvert, {Destination::Browser, address}},
        {"url://more", address, kFeedAdvert, {}},
        {"url://more", address, kAdvertCover, {Destination::Browser, address}},
        {"url://more", address, kLaunchAdvert, {Destination::Browser, address}},
        {"url://", none, kBanner, {}},
        {"buyvip://", "", kAdvertCover, {}},
        {"task://more", "", kFeedAdvert, {Activities}},
        {"share://more", "", kLaunchAdvert, {Share}},
        {"share://", "", kFeedAdvert, {}},
        {"share://", "", kWithoutShare, {}},
        {"unknown://", "", kBanner, {}},
        {none, address, kBanner, {}},
    };
    for (int row = 0; const auto &[scheme, link, rules, expected] : cases)
        EXPECT_EQ(resolve(scheme, link, rules), expected) << "row " << row++;
}

TEST(LinkRouter, ATaskCarriesItsArgumentBehindTheScheme)
{
    EXPECT_EQ(resolveTask("video://123"), Destination(Video, "123"));
    // Only the first "://" splits the text, so the address keeps its own.
    EXPECT_EQ(resolveTask("url://https://example.org"),
              Destination(Destination::Browser, "https://example.org"));
    EXPECT_EQ(resolveTask("code://"), Destination(BindInviteCode));
    EXPECT_EQ(resolveTask("share://"), Destination());
}

using LinkRouterTest = Journey;

TEST_F(LinkRouterTest, OpensPagesTheAccountTabAndOnlyWebAddresses)
{
    app.start();
    Context context(app.services());
    const auto follow = [&](const QString &scheme, const QString &link = "") {
        open(context, VADModel{.link = link, .scheme = scheme}, kBanner);
    };
    // The unnamed argument only lets the compiler deduce Route. The spy is bound before the link
    // is followed, so that it is there when the page opens.
    const auto leadsTo = [&]<class Route>(const QString &scheme, Route) {
        RouteSpy<Route>::bind(context);
        follow(scheme);
        EXPECT_TRUE(RouteSpy<Route>::onTop(context)) << qPrintable(scheme);
    };
    leadsTo("share://", route::ShareProfit{});
    leadsTo("phone://", route::BindPhone{});
    leadsTo("code://", route::BindInviteCode{});
    leadsTo("buyvip://", route::VipCentre{});
    leadsTo("task://", route::Activities{});

    // Activities is on top from the last call above, so the check after these two shows that an
    // empty list at 0 and a missing one at 1 lead nowhere else.
    openBanner(context, QList<VADModel>(), 0);
    openBanner(context, std::nullopt, 1);
    EXPECT_TRUE(RouteSpy<route::Activities>::onTop(context));
    openBanner(context, std::nullopt, 0);
    EXPECT_TRUE(RouteSpy<route::ShareProfit>::onTop(context));

    RouteSpy<route::VideoPager>::bind(context);
    // A link that is not wholly a number gives id 0 rather than its leading 12, and the pager
    // still opens.
    for (const auto &[link, id] : {std::pair("1003", 1003), {"12a", 0}}) {
        follow("video://", link);
        EXPECT_EQ(RouteSpy<route::VideoPager>::onTop(context)->route.videos.first().id, id);
    }

    std::optional<Tab> tab;
    QObject::connect(&context.navigator, &Navigator::tabRequested, [&](Tab requested) { tab = requested; });
    follow("user://");
    EXPECT_EQ(tab, Tab::Account);

    // Comparing the whole list also proves that the file address was dropped.
    follow("url://", "file:///etc/passwd");
    follow("url://", "https://example.org/a");
    EXPECT_EQ(app.browsed, QStringList{"https://example.org/a"});
}

} // namespace
} // namespace fenniq::test
