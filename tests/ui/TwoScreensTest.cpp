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
