/*
 * Walks from the playing feed into pages of the other features and back, once through the cell's
 * controls and the link schemes, and once through the paywall's buttons. Each round starts on the
 * feed and ends in arrivesAt(), which recognises the page by its QML file name and returns to the
 * Home tab. The next round relies on that return, since its controls lie on the feed.
 */
#include "Watching.h"

#include "ui/navigation/LinkRouter.h"

namespace fenniq::test {
namespace {

/// The ways from the feed into the real pages of the other features.
class WaysOut : public Watching {
protected:
    /// Checks the page on top, and goes back to the tabs.
    void arrivesAt(const QString &view)
    {
        ASSERT_SOON(app.navigator().stack()->visiblePage()->view().fileName() == view + ".qml")
            << qPrintable(view);
        app.settle();
        app.navigator().showTab(Tab::Home);
        app.settle();
    }
};

TEST_F(WaysOut, FromTheCellAndItsLinks)
{
    startWith({kFirst});
    ASSERT_TRUE(plays(kFirst));
    // The tag's control is named after the current card's first tag, so the table can be built
    // only once a card is there. Several names in one row are tapped in order.
    const std::pair<QStringList, QString> taps[] = {
        {{"actBtn"}, "ActivitiesPage"},
        {{"tag" + pager().feed()->currentCard().tags.first()}, "TagDetailPage"},
        {{"seriesButton", "私信"}, "ChatPage"},
        {{"creatorButton"}, "CreatorCentrePage"},
    };
    for (const auto &[controls, view] : taps) {
        for (const QString &control : controls)
            app.tap(control);
        arrivesAt(view);
    }

    const std::pair<QString, QString> links[] = {
        {"phone://", "BindPhonePage"}, {"code://", "InviteCodePage"}, {"buyvip://", "VipCentrePage"},
        {"task://", "ActivitiesPage"}, {"share://", "SharePage"},     {"house://", "TabsPage"},
    };
    for (const auto &[scheme, view] : links) {
        LinkRouter::open(app.context(), VADModel{.scheme = scheme}, LinkRouter::kBanner);
        arrivesAt(view);
    }
}

TEST_F(WaysOut, FromThePaywall)
{
    service.world()->newcomer.coins = 0;
    startWith({kMembersOnly, kTwentyCoins});
    const auto answer = [this](const QStringList &buttons) {
        // The paywall is called up directly. Each answer leaves the feed for another page, so it
        // has to be offered again for the next one.
        pager().paywall()->offer();
        for (const QString &button : buttons)
            app.tap(button);
    };
    ASSERT_TRUE(plays(kMembersOnly));
    answer({"分享"});
    arrivesAt("SharePage");
    answer({"购买会员"});
    arrivesAt("VipCentrePage");

    swipe();
    ASSERT_TRUE(plays(kTwentyCoins));
    answer({"上传短视频"});
    arrivesAt("UploadSelectionPage");
    answer({"alertRight", "前往充值"});
    arrivesAt("WalletPage");
}

} // namespace
} // namespace fenniq::test
