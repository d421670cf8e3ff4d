#include "ChatJourney.h"
#include "features/messages/chat/HMW_BuyChatController.h"
#include "support/journey/Look.h"

namespace fenniq::test {
namespace {

using namespace look;

const QColor kWhite(255, 255, 255);
const QColor kPage(0x1C, 0x0C, 0x3D);

/// White at that alpha over the page's background.
QColor overPage(qreal alpha)
{
    const auto mix = [alpha](int ground) { return int(std::lround(255 * alpha + ground * (1 - alpha))); };
    return {mix(kPage.red()), mix(kPage.green()), mix(kPage.blue())};
}

class DrawnMessagesLook : public ChatJourney {
protected:
    qreal width() const { return app.window().width(); }
    qreal height() const { return app.window().height(); }
};

TEST_F(DrawnMessagesLook, MessageCentre)
{
    app.tap("消息");
    ASSERT_SOON(app.shows("欢迎来到 Fenniq") && app.item("messageBanner")->height() > 100);
    app.screenshot("look-messages");
    EXPECT_TRUE(holds(app, {
                               blank("the bar has no line", {0, 63, width(), 2}),
                               frameOf("headView", {0, 64, width(), 100}),
                               frameOf("messageBanner", {16, 64 + 100 + 10, width() - 32,
                                                         frameInWindow(app.item("messageBanner")).height()}),
                           }));
}

TEST_F(DrawnMessagesLook, Notices)
{
    app.tap("消息");
    app.tap("系统消息");
    ASSERT_SOON(app.shows("noticeCard"));
    app.screenshot("look-notices");
    const QRectF card = frameInWindow(app.item("noticeCard"));
    EXPECT_NEAR(card.left(), 8, kPointTolerance);
    EXPECT_NEAR(card.width(), width() - 16, kPointTolerance);
    EXPECT_TRUE(holds(
        app, {
                 colourAt("the card's ground", {card.left() + 4, card.center().y()}, QColor(51, 72, 93)),
                 corners("noticeCard", 15),
             }));
}

TEST_F(DrawnMessagesLook, EmptyInteractions)
{
    service.faults().once("/app/api/message/followed/pages",
                          demo::Fault::data(QJsonObject{{"data", QJsonArray()}}));
    app.tap("消息");
    app.tap("粉丝");
    ASSERT_SOON(app.shows("暂无数据"));
    app.screenshot("look-fans-empty");
    EXPECT_TRUE(
        holds(app, {
                       text("暂无数据", overPage(0.6), 14),
                       blank("nothing left of the empty view", {0, 64 + 60, width() / 2 - 110 - 2, 300}),
                   }));
}

TEST_F(DrawnMessagesLook, ChatPage)
{
    auto *page = app.navigator().push<HMW_BuyChatController>(route::Chat{"DEMO02", "对方"});
    ASSERT_TRUE(waitUntil([&] { return !app.showsHud() && server.online().contains(app.userCode()); }));
    ASSERT_SOON(page->rows()->count() == 2);
    app.settle();
    app.screenshot("look-chat");
    EXPECT_TRUE(
        holds(app, {
                       frameOf("chatInput", {0, height() - 49, width(), 49}),
                       colourAt("the input area's ground: white at 0.2", {2, height() - 3}, overPage(0.2)),
                       text("对方", kWhite, 16, true), // Its semibold face is drawn bold.
                       blank("the bar ends 56 points down", {60, 57, 40, 3}),
                   }));
}

} // namespace
} // namespace fenniq::test
