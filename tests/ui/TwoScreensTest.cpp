#include "support/journey/Journey.h"

#include <QSignalMapper>

namespace fenniq::test {
namespace {

class TwoScreens : public Journey {
protected:
    void SetUp() override
    {
        app.start();
        page = app.navigator().push<QVX_BaseViewController>("Test/TwoScreens");
        view = app.item("twoScreens");
    }

    QVX_BaseViewController *page = nullptr;
    QQuickItem *view = nullptr;
};

TEST_F(TwoScreens, TheCommentBarEmptiesItselfAndTheErrorViewTakesEachTapOnce)
{
    app.type("@ 我来说两句...", "好看");
    app.screenshot("two-screens");
    app.tap("发送");
    EXPECT_EQ(view->property("sent"), "好看");
    EXPECT_FALSE(app.shows("好看"));

    app.tap("点击重试");
    app.tap("哦豁～网络跑丢了～\n请检查网络连接后重试");
    EXPECT_EQ(view->property("retries"), 2);
}

class ErrorViews : public Journey {};

TEST_F(ErrorViews, EachFormShowsItsOwnTextsAndButtonsAndTakesATapAnywhere)
{
    enum Type { NoData, NoNetwork };
    enum Form { PageEmpty, Fixed, WithText };
    constexpr auto kOffline = "哦豁～网络跑丢了～\n请检查网络连接后重试";
    const struct {
        Form form;
        Type type;
        QStringList shown;
        QStringList hidden;
        bool takesTaps;
    } cases[] = {
        {Fixed, NoData, {"发现0条数据", "点击重试"}, {"这里还没有内容", "刷新界面"}, true},
        {Fixed, NoNetwork, {kOffline, "点击重试"}, {"刷新界面"}, true},
        {WithText, NoData, {"这里还没有内容", "刷新界面"}, {"点击重试", "发现0条数据"}, true},
        {WithText, NoNetwork, {kOffline}, {"这里还没有内容", "点击重试", "刷新界面"}, true},
        {PageEmpty, NoData, {"这里还没有内容"}, {"点击重试", "刷新界面"}, false},
        {PageEmpty, NoNetwork, {"这里还没有内容"}, {kOffline, "点击重试", "刷新界面"}, false},
    };
    app.start();
    app.navigator().push<QVX_BaseViewController>("Test/ErrorViews");
    QQuickItem *page = app.item("errorViews");
    QQuickItem *view = app.item("errorView");
    for (const auto &[form, type, shown, hidden, takesTaps] : cases) {
        SCOPED_TRACE(testing::Message() << "form " << form << ", type " << type);
        view->setProperty("form", form);
        view->setProperty("type", type);
        page->setProperty("taps", 0);
        for (const QString &text : shown)
            EXPECT_TRUE(app.shows(text)) << text.toStdString();
        for (const QString &text : hidden)
            EXPECT_FALSE(app.shows(text)) << text.toStdString();
        if (app.shows("刷新界面")) {
            app.screenshot("error-view-with-text");
            app.tap("刷新界面");
        }
        app.tap(shown.first());
        EXPECT_EQ(page->property("taps").toInt(), takesTaps ? 1 + int(app.shows("刷新界面")) : 0);
    }
}

TEST_F(TwoScreens, OnlyALongEnoughDragTurnsTheScreenOrPullsAPageIn)
{
    for (const auto &[distance, index] : {std::pair{-40, 0}, {-200, 1}, {-200, 1}, {200, 0}}) {
        app.dragFrom({200, 600}, {0, distance});
        EXPECT_EQ(app.item("screens")->property("index"), index) << distance;
    }

    int pushes = 0;
    QSignalMapper relay;
    relay.setMapping(view, 0);
    QObject::connect(view, SIGNAL(pushBegan()), &relay, SLOT(map()));
    QObject::connect(&relay, &QSignalMapper::mappedInt, [&] {
        ++pushes;
        app.navigator().push<QVX_BaseViewController>("Test/Widgets");
    });
    app.dragFrom({300, 600}, {-80, 0});
    app.settle();
    EXPECT_EQ(app.navigator().top(), page);
    app.dragFrom({300, 600}, {-200, 0});
    app.settle();
    EXPECT_TRUE(app.canTouch("widgets"));
    EXPECT_EQ(pushes, 2);
}

} // namespace
} // namespace fenniq::test
