/*
 * Drives the navigator by taps, swipes, keys and direct calls, and checks which page ends up on
 * top and what becomes of the alerts, HUDs and toasts that belong to it. The sample pages share
 * one log in the fixture, so its joined text gives the exact order in which they came and went.
 * Closing takes effect on the stack at once, while deletion and drawing may follow later; checks
 * on those wait with `ASSERT_SOON`.
 */
#include "app/QVX_TabBarViewController.h"
#include "service/api/HomePageApi.h"
#include "support/journey/Journey.h"
#include "ui/alerts/ChoiceSheet.h"
#include "ui/alerts/QVX_KMAlert.h"
#include "ui/alerts/QVX_TryOverAlert.h"

#include <QInputMethodEvent>

namespace fenniq::test {
namespace {

/// A page with a field on it, which writes down when it comes and goes.
class SamplePage : public QVX_BaseViewController {
public:
    SamplePage(Context &context, QString name, QStringList *log)
        : QVX_BaseViewController(context, "Test/SamplePage")
        , m_name(std::move(name))
        , m_log(*log)
    {
    }

private:
    // Covering a page logs "-" just as closing it does, so pushing "b" over "a" adds "-a +b".
    void viewWillAppear() override { m_log.append("+" + m_name); }
    void viewDidDisappear() override { m_log.append("-" + m_name); }

    QString m_name;
    // Must outlive the page, since both hooks write to it.
    QStringList &m_log;
};

class Navigation : public Journey {
protected:
    void SetUp() override { app.start(); }
    // Quits while `log` still exists: the pages refer to it, and it is destroyed before the
    // members of the base class.
    void TearDown() override { app.quit(); }

    SamplePage *push(const QString &name) { return app.navigator().push<SamplePage>(name, &log); }

    QStringList log;
};

TEST_F(Navigation, BackButtonEscapeAndSwipeEachCloseOnePage)
{
    // These turn null once the pages are deleted, which the last check waits for.
    const QPointer first = push("a");
    const QPointer second = push("b");
    const QPointer third = push("c");
    app.screenshot("sample-page");

    app.tap("back");
    EXPECT_EQ(app.navigator().top(), second);
    app.settle();
    // Starts at x = 4, close to the left edge; 80 across must not close the page, while 250 across
    // must.
    app.dragFrom({4, 400}, {80, 0});
    EXPECT_EQ(app.navigator().top(), second) << "a short swipe springs back";
    app.settle();
    app.dragFrom({4, 400}, {250, 0});
    EXPECT_EQ(app.navigator().top(), first);
    // Only "a" is left above the tabs, so the first Escape closes it and the second must leave the
    // tabs in place.
    app.press(Qt::Key_Escape);
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(app.top<QVX_TabBarViewController>());

    EXPECT_EQ(log.join(' '), "+a -a +b -b +c -c +b -b +a -a");
    ASSERT_SOON(!first && !second && !third);
}

TEST_F(Navigation, APresentedPageTakesItsStackAlongAndAPopupLeavesItsPageShown)
{
    SamplePage *below = push("a");
    app.navigator().popup<ChoiceSheet>(QList<Choice>{{"一"}, {"二"}});
    EXPECT_TRUE(below->isShown());
    app.screenshot("choice-sheet");

    auto *modal = app.navigator().present<SamplePage>("m", &log);
    push("b");
    // "b" was pushed onto the presented page and goes with it. "m" was already covered, so the log
    // gains "-b +a" and no second "-m".
    modal->close();
    EXPECT_TRUE(app.top<ChoiceSheet>());
    // The choice sheet sits above this page and has to go along with it.
    below->close();
    EXPECT_TRUE(app.top<QVX_TabBarViewController>());
    EXPECT_EQ(log.join(' '), "+a -a +m -m +b -b +a -a");
}

TEST_F(Navigation, ShowingATabClosesEverythingAboveTheTabs)
{
    push("a");
    app.navigator().present<SamplePage>("m", &log);
    app.navigator().showTab(Tab::Featured);

    ASSERT_TRUE(app.top<QVX_TabBarViewController>());
    EXPECT_EQ(app.top<QVX_TabBarViewController>()->selectedIndex(), 1);
    app.tap("首页");
    EXPECT_EQ(app.top<QVX_TabBarViewController>()->selectedIndex(), 0);
}

TEST_F(Navigation, AQuestionReplacesTheLastAndClosesBeforeItsHandlerRuns)
{
    QPointer page = push("a");
    // This question is replaced before anyone answers it, so its handler must never run.
    QVX_KMAlert::show(page, {.title = "旧问题", .rightTitle = "好", .rightHandler = [] { FAIL(); }});
    const auto askAgain = [&] {
        // Finding the page on top here proves that the answered question had closed before its
        // handler was called; otherwise the follow-up could be closed in its place.
        EXPECT_EQ(app.navigator().top(), page);
        QVX_KMAlert::show(page,
                          {.title = "追问", .summary = "<b>原样</b>", .leftTitle = "不", .rightTitle = "好"});
    };
    QVX_KMAlert::show(page, {.title = "新问题", .rightTitle = "好", .rightHandler = askAgain});
    app.tap("好");
    ASSERT_SOON(app.shows("追问") && !app.shows("新问题"));
    app.screenshot("question");

    page->close();
    ASSERT_SOON(!page && app.top<QVX_TabBarViewController>()) << "its handlers would outlive the page";
}

TEST_F(Navigation, ASystemAlertStaysOnTopUntilItIsAnswered)
{
    SamplePage *page = push("a");
    QVX_TryOverAlert::show(app.context(), "今晚例行维护，期间可能短暂无法播放。");
    app.screenshot("notice");
    QVX_KMAlert::showSystemAlert(app.context(), nullptr, {.title = "重要", .rightTitle = "确认"});
    QVX_KMAlert::show(page, {.title = "寻常"});
    push("b");
    // Escape does not count as an answer, and neither the later question nor the pushed page may
    // take the alert's place.
    app.press(Qt::Key_Escape);

    EXPECT_EQ(app.top<QVX_KMAlert>()->title(), "重要");
    app.tap("确认");
    EXPECT_TRUE(app.top<QVX_TryOverAlert>());
}

TEST_F(Navigation, AHudLastsAsLongAsItsRequestAndShowsOnlyOnItsPage)
{
    // The held request gets no answer, so its HUD can end only by a cancel or with its page.
    service.faults().always("/app/api/keywords/hot/top", demo::Fault::hold());
    QPointer page = push("a");
    const auto ask = [&] {
        return page->requestWithHud(HomePageApi::SearchHotTags(), [](const Answer &) { FAIL(); }, {"稍候"});
    };

    RequestHandle replaced = ask();
    RequestHandle current = ask();
    // Cancelling the older request must not take down the HUD, which the newer one now uses.
    replaced.cancel();
    app.screenshot("hud");
    // Runs pending deletions now, so that a late clean-up of the cancelled request would show in
    // the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app.showsHud()) << "the HUD is the later request's";
    current.cancel();
    ASSERT_SOON(!app.showsHud());

    // The handle is dropped, yet the request goes on: its HUD hides under "b", returns with "a"
    // and ends when "a" closes.
    ask();
    push("b");
    EXPECT_FALSE(app.showsHud());
    app.tap("back");
    EXPECT_TRUE(app.showsHud());
    app.tap("back");
    EXPECT_FALSE(app.showsHud());
}

TEST_F(Navigation, AHudEndsTheEditing)
{
    QPointer page = push("a");
    app.type("field", "你好");
    const auto editing = [&] {
        const QQuickItem *focused = app.window().activeFocusItem();
        return focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    };
    // Without this, a field that never had the focus would pass the check after the HUD.
    ASSERT_TRUE(editing());
    page->context().hud.show(page, PJProgressHUD::Badge, "       稍候");
    EXPECT_FALSE(editing());
    ASSERT_SOON(app.shows("       稍候")) << "the blanks make room for the spinner";
    app.screenshot("hud-badge");
}

TEST_F(Navigation, AToastGoesByItself)
{
    push("a")->showToast(ToastKind::Success, "已保存");
    ASSERT_SOON(app.shows("已保存"));
    app.screenshot("toast");
    ASSERT_SOON(!app.shows("已保存"));
}

TEST_F(Navigation, EnterDoesNotSubmitWhileAWordIsBeingComposed)
{
    push("a");
    app.type("field", "你好");
    // "shi" is only preedit text, not yet part of the field, so Enter belongs to the input method
    // and submits nothing.
    QInputMethodEvent composing("shi", {});
    QCoreApplication::sendEvent(app.window().activeFocusItem(), &composing);
    app.press(Qt::Key_Return);
    EXPECT_EQ(app.textOf("submitted"), "");

    QInputMethodEvent chosen;
    // Committing ends the composition and appends to what was typed before, so the next Enter
    // submits both words.
    chosen.setCommitString("世界");
    QCoreApplication::sendEvent(app.window().activeFocusItem(), &chosen);
    app.press(Qt::Key_Return);
    EXPECT_EQ(app.textOf("submitted"), "你好世界");
}

} // namespace
} // namespace fenniq::test
