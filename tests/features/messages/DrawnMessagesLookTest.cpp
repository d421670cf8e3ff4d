#include "ChatJourney.h"
#include "features/messages/chat/HMW_BuyChatController.h"
#include "support/journey/Look.h"

namespace fenniq::test {
namespace {

using namespace look;

const QColor kWhite(255, 255, 255);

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
    const QColor ground(51, 72, 93);
    std::vector<Clause> rows{
        colourAt("the card's ground", {card.left() + 4, card.center().y()}, ground),
        text("私信小贴士", kWhite, 16),
    };
    // Each corner is round with a radius of 15: the page shows at its very pixel, the card 6 points in along
    // the diagonal, just inside the arc. (The card's text may stand where a look at its middle would fall.)
    for (const QPointF &corner : {card.topLeft(), card.topRight() - QPointF(1, 0),
                                  card.bottomLeft() - QPointF(0, 1), card.bottomRight() - QPointF(1, 1)}) {
        const QPointF inward(corner.x() < card.center().x() ? 1 : -1,
                             corner.y() < card.center().y() ? 1 : -1);
        rows.push_back(colourAt("a round corner", corner + QPointF(0.5, 0.5), kBackground));
        rows.push_back(colourAt("the card inside it", corner + QPointF(0.5, 0.5) + 6 * inward, ground));
    }
    EXPECT_TRUE(holds(app, rows));
}

TEST_F(DrawnMessagesLook, ANoticesCardIsItsMeasuredTextAnd64)
{
    // A week old, so that it is measured with its date alone; both lines fit the window's width less 84.
    const QJsonObject notice{{"subject", "通知"},
                             {"struct_type", "text"},
                             {"content", QJsonObject{{"text", "一二三"}}},
                             {"updated_at", "2026-12-01 08:00:00"}};
    service.faults().once("/app/api/message/sys/pages",
                          demo::Fault::data(QJsonObject{{"data", QJsonArray{notice}}}));
    app.tap("消息");
    app.tap("系统消息");
    ASSERT_SOON(app.shows("noticeCard"));
    app.settle();
    app.screenshot("look-notice");
    const QRectF card = frameInWindow(app.item("noticeCard"));
    const qreal lines = app.item("noticeText")->property("contentHeight").toReal();
    // The text's two lines, and 80 less the card's inset of 8 above and below; the text has its 14 extra
    // points around it, half above and half below.
    EXPECT_NEAR(card.height(), lines + 64, 1);
    EXPECT_TRUE(holds(app, {blank("above the text", {card.left() + 15, card.top() + 38, 60, 6}),
                            blank("below it", {card.left() + 15, card.top() + 38 + 7 + lines + 1, 60, 5})}));
}

TEST_F(DrawnMessagesLook, EmptyInteractions)
{
    service.faults().once("/app/api/message/followed/pages",
                          demo::Fault::data(QJsonObject{{"data", QJsonArray()}}));
    app.tap("消息");
    app.tap("粉丝");
    ASSERT_SOON(app.shows("暂无数据"));
    app.screenshot("look-fans-empty");
    // The text lies in the middle of the 44 points that start 20 below the picture.
    const QPointF view(width() / 2 - 110, 64 + 60);
    EXPECT_TRUE(holds(
        app, {
                 text("暂无数据", whiteOverBackground(0.6), 14),
                 placeOf("errorPicture", {view + QPointF(70, 0), QSizeF(80, 80)}),
                 blank("nothing left of the empty view", {0, 64 + 60, width() / 2 - 110 - 2, 300}),
                 blank("nothing between the picture and the text", {view + QPointF(35, 80), QSizeF(150, 29)}),
                 blank("nothing under the text", {view + QPointF(35, 135), QSizeF(150, 30)}),
             }));
}

TEST_F(DrawnMessagesLook, ChatPage)
{
    auto *page = app.navigator().push<HMW_BuyChatController>(route::Chat{"DEMO02", "对方"});
    ASSERT_TRUE(waitUntil([&] { return !app.showsHud() && server.online().contains(app.userCode()); }));
    ASSERT_SOON(page->rows()->count() == 2);
    app.settle();
    app.screenshot("look-chat");
    // The bubbles round every corner but the one by the sender's avatar: there the bubble's colour reaches
    // the corner's very pixel, elsewhere the page shows. Their grounds are read beside the text.
    const QColor own(56, 188, 208), peer(170, 170, 170);
    const QRectF mine = frameInWindow(app.item("ownBubble")), theirs = frameInWindow(app.item("peerBubble"));
    const auto inside = [](QRectF frame, bool right) {
        return QPointF(right ? frame.right() - 0.5 : frame.left() + 0.5, frame.top() + 0.5);
    };
    EXPECT_TRUE(holds(
        app,
        {
            colourAt("the user's bubble: rgb(56, 188, 208)", {mine.left() + 4, mine.center().y()}, own),
            colourAt("its top right corner is sharp", inside(mine, true), own),
            colourAt("its top left corner is round", inside(mine, false), kBackground),
            colourAt("the peer's bubble: light grey", {theirs.left() + 4, theirs.center().y()}, peer),
            colourAt("its top left corner is sharp", inside(theirs, false), peer),
            colourAt("its top right corner is round", inside(theirs, true), kBackground),
            frameOf("chatInput", {0, height() - 49, width(), 49}),
            colourAt("the input area's ground: white at 0.2", {2, height() - 3}, whiteOverBackground(0.2)),
            colourAt("no line tops it", {2, height() - 49 + 0.5}, whiteOverBackground(0.2)),
            text("对方", kWhite, 16, true), // Its semibold face is drawn bold.
            blank("the bar ends 56 points down", {60, 57, 40, 3}),
        }));
}

} // namespace
} // namespace fenniq::test
