#include "LoginJourney.h"

#include "features/login/QVX_IDCardAlert.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Items.h"
#include "support/journey/Look.h"
#include "ui/navigation/Routes.h"

#include <QEasingCurve>

using namespace std::chrono_literals;

namespace fenniq::test {
namespace {

const QColor kCoral(213, 105, 95);

class DrawnLoginLook : public LoginJourney {
protected:
    /// With a phone, the identity card does not come up by itself.
    DrawnLoginLook() { service.world()->me().phone = "13800138000"; }

    void openLogin()
    {
        app.start();
        app.tap("我的");
        app.tap("signIn");
        ASSERT_SOON(app.shows("手机号登录"));
    }
};

TEST_F(DrawnLoginLook, TheTabsFormAndSupportRow)
{
    openLogin();
    // Under the 64-point bar: the tabs 50 down, the form under them.
    constexpr qreal form = 64 + 50 + 30;
    EXPECT_TRUE(look::holds(
        app,
        {look::frameOf("phoneTab", {195 - 70 - 50, 64 + 50, 100, 30}),
         look::frameOf("cardTab", {195 + 70 - 50, 64 + 50, 100, 30}), look::text("手机号登录", Qt::white, 16),
         look::text("身份卡登录", QColor(153, 153, 153), 16),
         look::colourAt("the phone field's line is rgb(23, 23, 38)", {195, form + 70.5}, QColor(23, 23, 38)),
         look::frameOf("codeBtn", {28 + 390 - 56 - 80, form + 141 - 30, 80, 30}),
         look::colourAt("the code button is rgb(216, 216, 216) at 0.6",
                        {28 + 390 - 56 - 80 + 8, form + 141 - 15},
                        look::over(QColor(216, 216, 216), 0.6, look::kBackground)),
         look::colourAt("the page beyond the code button's round corner",
                        {28 + 390 - 56 - 80 + 1.5, form + 141 - 28.5}, look::kBackground),
         look::text("获取验证码", Qt::white, 10), look::frameOf("loginBtn", {28, form + 180, 390 - 56, 44}),
         look::frameOf("kefu", {195 - 80, 844 - 40, 150, 30}), look::text("联系客服", kCoral, 14),
         look::text("无法登录？", Qt::white, 14)}));
    app.screenshot("look-login");

    app.tap("cardTab");
    const qreal square = 390 * 3 / 4.0;
    EXPECT_TRUE(look::holds(
        app, {look::frameOf("scanSquare", {(390 - square) / 2, (844 - square) / 2, square, square}),
              look::colourAt("around the square the page's own colour", {20, 844 / 2.0}, look::kBackground),
              look::frameOf("albumBtn", {390 - 50, 64 - 34.5, 40, 25}),
              // The hint as wide as the square, an eighth of the width in and 30 below the square.
              look::placeOf("scanHint", {390 / 8.0, 844 / 2.0 + square / 2 + 30, square, 80}),
              look::text("scanHint", Qt::white, 14)}));
    app.screenshot("look-login-by-card");
}

TEST_F(DrawnLoginLook, TheInviteCodePage)
{
    app.start();
    app.navigator().push(route::BindInviteCode{});
    ASSERT_SOON(app.shows("上级邀请码绑定说明"));
    // The field's border of white at 0.18 runs along its four sides.
    const QColor border = look::whiteOverBackground(0.18);
    EXPECT_TRUE(look::holds(app, {look::frameOf("inviteCodeTf", {25, 64 + 25, 390 - 50, 50}),
                                  look::colourAt("the field's top border", {195, 64 + 25.5}, border),
                                  look::colourAt("its bottom border", {195, 64 + 75 - 0.5}, border),
                                  look::colourAt("its left border", {25.5, 64 + 50}, border),
                                  look::colourAt("its right border", {365 - 0.5, 64 + 50}, border),
                                  look::colourAt("the page within it", {195, 64 + 27.5}, look::kBackground),
                                  look::frameOf("saveBtn", {195 - 64, 64 + 25 + 50 + 250, 128, 36}),
                                  look::colourAt("the button is rgb(213, 105, 95)",
                                                 {195 - 64 + 20, 64 + 25 + 50 + 250 + 18}, kCoral),
                                  look::corners("saveBtn", 18), look::text("确认", Qt::white, 16),
                                  look::placeOf("上级邀请码绑定说明", {30, 64 + 25 + 50 + 24, 200, 20}),
                                  look::text("上级邀请码绑定说明", look::whiteOverBackground(0.6), 14)}));
    app.screenshot("look-invite-code");
}

TEST_F(DrawnLoginLook, TheBindPhoneFormRightUnderTheBar)
{
    app.start();
    app.navigator().push(route::BindPhone{});
    ASSERT_SOON(app.shows("获取验证码"));
    // The form's 320 points start at the bar's foot, 64 down.
    constexpr qreal form = 64;
    EXPECT_TRUE(look::holds(app, {look::colourAt("the phone field's line is rgb(23, 23, 38)",
                                                 {195, form + 70.5}, QColor(23, 23, 38)),
                                  look::frameOf("codeBtn", {28 + 390 - 56 - 80, form + 141 - 30, 80, 30}),
                                  look::frameOf("loginBtn", {28, form + 180, 390 - 56, 44}),
                                  look::blank("no line under the bar", {0, 62, 390, 4})}));
    app.screenshot("look-bind-phone");
}

TEST_F(DrawnLoginLook, TheScannerDimsOnlyBelowItsBar)
{
    app.start();
    app.navigator().present(route::Scanner{[](const QString &) {}});
    ASSERT_SOON(app.shows("二维码识别"));
    app.settle();
    // The overlay starts under the 56-point bar; the square is 60 in, its middle 44 above the overlay's.
    constexpr qreal top = 56 + (844 - 56) / 2.0 - 135 - 44;
    const QImage shown = app.grab();
    const QColor inBar = shown.pixelColor(QPoint(150, 10) * shown.devicePixelRatio());
    const QColor inSquare = shown.pixelColor(QPoint(195, int(top + 135)) * shown.devicePixelRatio());
    const auto halved = [](const QColor &colour) {
        return QColor(qRound(colour.red() * 0.5), qRound(colour.green() * 0.5), qRound(colour.blue() * 0.5));
    };
    EXPECT_TRUE(look::holds(
        app,
        {look::colourAt("outside the square the picture is dimmed with black at 0.5", {195, top - 20},
                        halved(inSquare)),
         look::colourAt("the bar is not dimmed", {150, 10}, inBar),
         look::colourAt("the outline is white", {60.5, top + 135}, Qt::white),
         look::colourAt("a corner mark is rgb(0, 167, 231)", {60 - 2 + 10, top - 2}, QColor(0, 167, 231)),
         look::text("相册", Qt::white, 18), look::placeOf("albumBtn", {390 - 90, 20 + 3, 80, 30})}));
    app.screenshot("look-scanner");
}

TEST_F(DrawnLoginLook, TheIdentityCardsButtons)
{
    app.start();
    app.navigator().alert<QVX_IDCardAlert>();
    ASSERT_SOON(app.shows("bgbtn1"));
    app.settle();
    // Each 120 by 40 on a gradient from rgb(213, 105, 95) to rgb(53, 188, 203) from left to right.
    const QColor coral(213, 105, 95);
    const QColor teal(53, 188, 203);
    std::vector<look::Clause> clauses;
    for (const char *name : {"bgbtn1", "bgbtn2"}) {
        const QRectF frame = look::frameInWindow(app.item(name));
        clauses.push_back(look::placeOf(name, {frame.x(), frame.y(), 120, 40}));
        clauses.push_back(
            look::gradient(std::string(name) + "'s ground", {frame.x(), frame.y() + 2, 120, 3}, coral, teal));
    }
    EXPECT_TRUE(look::holds(app, clauses));
    app.screenshot("look-identity-card");
}

// Frame by frame in the software scene graph, where the test drives the animations itself.
class IdentityCardMotion : public DrawnLoginLook {};

TEST_F(IdentityCardMotion, GrowsInAndShrinksAwayWithoutFading)
{
    app.start();
    app.settle();
    constexpr auto kFrame = 16ms;
    // In the dim, clear of the card, over the tab bar: the video behind may change from frame to frame.
    const QPoint aside(5, 830);
    QList<std::pair<double, double>> grown; // Milliseconds since the show, and the card's scale.
    QList<QRgb> dims;
    {
        AnimationClock clock;
        app.navigator().alert<QVX_IDCardAlert>();
        // On a busy machine the card's view may take a moment to be made; the clock stands still meanwhile.
        ASSERT_TRUE(waitUntil([&] { return itemsNamed(app.window().contentItem(), "cardColumn").value(0); }));
        for (int step = 0; step * kFrame.count() <= 300 + 2 * kFrame.count(); ++step) {
            QCoreApplication::processEvents();
            const QImage shown = app.grab();
            QQuickItem *card = itemsNamed(app.window().contentItem(), "cardColumn").value(0);
            ASSERT_TRUE(card);
            grown.append({double(step * kFrame.count()), card->scale()});
            EXPECT_EQ(card->opacity(), 1) << "it does not fade";
            dims.append(shown.pixel(aside * shown.devicePixelRatio()));
            clock.step(kFrame);
        }
    }
    EXPECT_LT(strayFrom(grown, easedInOut, 300, 0.2, 1), 0.02) << testing::PrintToString(grown);
    EXPECT_EQ(dims.count(dims.first()), dims.size()) << "the page is dimmed at once";

    QList<std::pair<double, double>> shrunk;
    {
        AnimationClock clock;
        QQuickItem *card = itemsNamed(app.window().contentItem(), "cardColumn").value(0);
        ASSERT_TRUE(card);
        const QPointer<QQuickItem> watched = card;
        app.tap("close");
        for (int step = 0; step * kFrame.count() < 300 && watched; ++step) {
            shrunk.append({double(step * kFrame.count()), watched->scale()});
            if (step == 8) {
                const QImage shown = app.grab();
                EXPECT_EQ(shown.pixel(aside * shown.devicePixelRatio()), dims.last())
                    << "the dim stays while the card shrinks";
            }
            clock.step(kFrame);
            QCoreApplication::processEvents();
        }
        for (int step = 0; step < 4; ++step)
            clock.step(kFrame);
    }
    EXPECT_LT(strayFrom(shrunk, easedInOut, 300, 1, 0.01), 0.02) << testing::PrintToString(shrunk);
    ASSERT_SOON(!app.shows("cardColumn"));
}

} // namespace
} // namespace fenniq::test
