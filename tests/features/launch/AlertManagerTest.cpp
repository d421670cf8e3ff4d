/*
 * Checks when the update alert and the system notices appear, what their buttons do and how they
 * can be left. The update tests hold one of the service's answers, so that the alert comes after
 * the tabs in one case and before them in the other.
 */
#include "features/launch/LaunchJourney.h"
#include "ui/alerts/QVX_AlertManagerController.h"
#include "ui/alerts/SystemAlert.h"
#include "ui/alerts/UpdateAlert.h"

namespace fenniq::test {
namespace {

class Alerts : public LaunchJourney {
protected:
    QString offered(const char *address) { return service.world()->version.value(address).toString(); }
};

TEST_F(Alerts, AnOptionalUpdateAndTheHandshakeComeEvenAfterTheTabs)
{
    service.world()->offerUpdate(false, "2.0");
    service.world()->handshake = "v20990101";
    // Held until the app has started, so the version's answer arrives when the tabs are already
    // up.
    service.faults().always(kVersion, Fault::hold());
    app.start();
    service.faults().release(kVersion);
    ASSERT_SOON(app.shows("v2.0"));
    EXPECT_EQ(app.services().session.currentHandshake(), "v20990101");
    app.screenshot("update-optional");

    app.tap("update");
    EXPECT_EQ(app.browsed, QStringList{offered("package_path")});
    EXPECT_FALSE(app.navigator().find<UpdateAlert>());
}

TEST_F(Alerts, AForcedUpdateStaysOverTheTabsAndCannotBeLeft)
{
    service.world()->offerUpdate(true);
    service.world()->newcomer.phone = "13800000000"; // Or the identity card would lie under the alert.
    // The held package keeps the app on the launch screen while the alert opens; once it is
    // released, the tabs have to come in beneath the alert.
    service.faults().always(kPackage, Fault::hold());
    app.launch();
    ASSERT_SOON(app.shows("updateAlert"));
    app.screenshot("update-forced");
    service.faults().release(kPackage);
    ASSERT_SOON(hasTabs());

    app.tap("update");
    app.tap("webUpdate");
    app.press(Qt::Key_Escape);
    app.tapAt({10, 100});
    EXPECT_EQ(app.browsed, (QStringList{offered("package_path"), offered("app_url")}));
    EXPECT_TRUE(app.top<UpdateAlert>());
    EXPECT_FALSE(app.shows("close"));
}

TEST_F(Alerts, AWithdrawnVersionIsNotOffered)
{
    service.world()->offerUpdate(true);
    service.world()->version["status"] = 0;
    app.start();
    // A version code shows that the answer has arrived. Without this wait the alert could be
    // absent just because nothing had been received yet.
    ASSERT_SOON(app.services().appInfo.version_code);
    EXPECT_FALSE(app.navigator().find<UpdateAlert>());
}

TEST_F(Alerts, SystemNoticesTurnWithALongEnoughDrag)
{
    app.start();
    app.tap("消息");
    // Set while another tab is open, so that the return to the first tab brings them up. The
    // second notice is empty and the third has 480 characters.
    app.services().systemMsg.systemMsgs =
        QList<SystemDDMsgModel>({{.message = "本周新增了山川与海岸两个栏目，欢迎观看。"},
                                 {},
                                 {.message = QString("很长的公告。").repeated(80)}});
    app.tap("首页");
    ASSERT_SOON(app.shows("系统公告"));
    app.screenshot("system-notices");

    // A drag of 40 is too short to turn the page. The drags beyond the first and the last page
    // change nothing.
    for (const auto &[distance, page] : {std::pair{-40, 1}, {90, 1}, {-90, 2}, {-90, 3}, {-90, 3}, {90, 2}}) {
        app.drag("notices", {distance, 0});
        EXPECT_EQ(app.top<SystemAlert>()->title(), QString("系统公告(%1/3)").arg(page)) << distance;
    }
    app.tap("朕知道了");
    EXPECT_FALSE(app.navigator().find<SystemAlert>());
}

} // namespace
} // namespace fenniq::test
