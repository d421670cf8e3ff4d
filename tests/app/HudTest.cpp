#include "features/login/QVX_IDCardAlert.h"
#include "support/journey/Drawing.h"
#include "support/journey/Journey.h"

#include <QFontMetricsF>

#include <set>

namespace fenniq::test {
namespace {

using Mode = PJProgressHUD::Mode;

std::string describe(QRect rect)
{
    return QString("%1×%2 at (%3, %4)")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y())
        .toStdString();
}

// The veil that the toasts lay over the window shades a dark page by less than this; their plate, by more.
constexpr int kVeil = 12;

/// The box, in pixels, of what the HUD or a toast adds to `ground`, the same window without it: whatever
/// changed by more than `threshold`.
QRect drawnBox(const QImage &shownImage, const QImage &groundImage, int threshold)
{
    const QImage shown = shownImage.convertToFormat(QImage::Format_RGB32);
    const QImage ground = groundImage.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (channelDifference(shown.pixel(x, y), ground.pixel(x, y)) > threshold)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

/// The size, in points, of a plate that holds `indicator` above one line of `text`, `margin` from its
/// edges, and is at least as wide as it is high.
QSizeF plateFor(QSizeF indicator, const QString &text, QSize margin)
{
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(14);
    const QFontMetricsF metrics(font);
    const QSizeF line = text.isEmpty()
                            ? QSizeF()
                            : QSizeF(std::ceil(metrics.horizontalAdvance(text)), std::ceil(metrics.height()));
    const qreal spacing = indicator.isEmpty() || line.isEmpty() ? 0 : 8;
    const qreal high = indicator.height() + spacing + line.height() + 2 * margin.height();
    return {std::max(std::max(indicator.width(), line.width()) + 2 * margin.width(), high), high};
}

/// Whether `box`, in pixels, is a plate of `points`, give or take a pixel that an edge between two may
/// shade.
testing::AssertionResult isPlateOf(QRect box, QSizeF points, qreal ratio)
{
    const QSizeF wanted = points * ratio;
    if (std::abs(box.width() - wanted.width()) > 1.5 || std::abs(box.height() - wanted.height()) > 1.5)
        return testing::AssertionFailure() << "the plate is " << describe(box) << " for what needs "
                                           << wanted.width() << "×" << wanted.height();
    return testing::AssertionSuccess();
}

/// Each ordered pair of the numbers below `count` once, as neighbours: the prefer-largest sequence.
std::vector<int> everyPairOnce(int count)
{
    std::vector<int> order{0};
    std::set<std::pair<int, int>> taken;
    for (;;) {
        int next = count - 1;
        while (next >= 0 && taken.contains({order.back(), next}))
            --next;
        if (next < 0)
            return order;
        taken.insert({order.back(), next});
        order.push_back(next);
    }
}

struct HudCase {
    const char *name;
    Mode mode;
    QString text;
    QSizeF indicator; ///< In points; the badge's spinner stands in its text.
};

const HudCase kHuds[] = {
    {"spinner", Mode::Spinner, "稍候", {34, 34}},
    {"bare spinner", Mode::Spinner, "", {34, 34}},
    {"text", Mode::Text, "兑换码不存在，试试示例码 VIP7", {}},
    {"success", Mode::Success, "身份卡已保存", {36, 36}},
    {"badge", Mode::Badge, "       正在检测线路...", {}},
    {"loading", Mode::Loading, "", {46, 12}},
};

// Between the HUD's plate and what it holds, across and down; and the same for a toast.
constexpr QSize kHudMargins{10, 10};
constexpr QSize kToastMargins{22, 16};

class DrawnHud : public Journey {
protected:
    QQuickItem *layer() const { return app.window().rootObject()->findChild<QQuickItem *>("hud"); }
    bool hudDrawn() const { return app.showsHud() && layer()->opacity() == 1; }
    bool hudGone() const { return !layer()->isVisible(); }
    qreal ratio() const { return app.window().effectiveDevicePixelRatio(); }

    /// A page with nothing on it, drawn without HUD or toast.
    QImage blankPage()
    {
        app.start();
        app.navigator().push<QVX_BaseViewController>("Test/PlainPage");
        app.settle();
        EXPECT_TRUE(waitUntil([&] { return hudGone() && !app.showsToast(); }));
        return app.grab();
    }

    /// Hides the HUD, and lets the window draw itself without it, as it goes on doing while a video plays or
    /// a page moves.
    void hideHud(const QImage &ground)
    {
        app.context().hud.hiid();
        ASSERT_SOON(hudGone());
        EXPECT_TRUE(drawnBox(app.grab(), ground, 2).isEmpty());
    }

    /// Whether the window shows the HUD of `now` as a window would that never showed another.
    testing::AssertionResult showsAlone(const HudCase &now, const QImage &ground)
    {
        const QRect box = drawnBox(app.grab(), ground, 2);
        if (now.mode != Mode::Loading)
            return isPlateOf(box, plateFor(now.indicator, now.text, kHudMargins), ratio());
        // The loading animation has no plate, and its dots swell in turn: it stands alone in the middle.
        const qreal off = std::abs(QRectF(box).center().y() - QRectF(ground.rect()).center().y());
        if (box.isEmpty() || box.width() > now.indicator.width() * ratio() + 1 || off > 1.5)
            return testing::AssertionFailure() << "the loading animation is drawn " << describe(box);
        return testing::AssertionSuccess();
    }
};

TEST_F(DrawnHud, ARefusalAfterTheSavedCardIsOnlyAsTallAsItsText)
{
    app.launch();
    ASSERT_SOON(app.top<QVX_IDCardAlert>() && app.top<QVX_IDCardAlert>()->credential() != "");
    app.tap("保存到相册");
    ASSERT_SOON(app.context().hud.text() == "身份卡已保存" && hudDrawn());
    ASSERT_SOON(hudGone());

    app.tap("我的");
    // The account page reminds of the card once more.
    ASSERT_SOON(app.top<QVX_IDCardAlert>());
    app.tap("关闭");
    app.tap("VIP兑换");
    app.type("code", "NOPE");
    app.tap("兑换");
    const QString refusal = "兑换码不存在，试试示例码 VIP7";
    ASSERT_SOON(app.context().hud.text() == refusal && hudDrawn());
    const QImage shown = app.grab();
    app.screenshot("refusal-after-saved-card");
    ASSERT_SOON(hudGone());

    // One line of text between two margins.
    EXPECT_TRUE(isPlateOf(drawnBox(shown, app.grab(), 2), plateFor({}, refusal, kHudMargins), ratio()));
}

TEST_F(DrawnHud, EveryModeHoldsOnlyItsOwnContentWhateverCameBefore)
{
    const QImage ground = blankPage();
    PJProgressHUD &hud = app.context().hud;
    for (const bool hiddenBetween : {true, false}) {
        const char *before = "launch";
        for (const int index : everyPairOnce(int(std::size(kHuds)))) {
            const HudCase &now = kHuds[index];
            SCOPED_TRACE(std::string(now.name) + (hiddenBetween ? " after a hidden " : " replacing ")
                         + before);
            if (hiddenBetween)
                hideHud(ground);
            hud.show(nullptr, now.mode, now.text);
            ASSERT_SOON(hudDrawn());
            EXPECT_TRUE(showsAlone(now, ground));
            before = now.name;
        }
    }
}

TEST_F(DrawnHud, EveryToastHoldsOnlyItsOwnContentAndLeavesTheHudAsItWas)
{
    const QImage ground = blankPage();
    PJProgressHUD &hud = app.context().hud;
    // The layer's veil, then the column of toasts.
    QQuickItem *toasts = app.window().rootObject()->findChild<QQuickItem *>("toasts")->childItems().at(1);
    const auto toastDrawn = [&] {
        const auto items = toasts->childItems();
        return std::ranges::any_of(
            items, [](QQuickItem *toast) { return toast->height() > 0 && toast->opacity() == 1; });
    };
    for (int kind = 0; kind <= int(ToastKind::Plain); ++kind) {
        const HudCase &earlier = kHuds[kind % std::size(kHuds)];
        SCOPED_TRACE("toast " + std::to_string(kind) + " after a hidden " + earlier.name);
        hud.show(nullptr, earlier.mode, earlier.text);
        ASSERT_SOON(hudDrawn());
        EXPECT_TRUE(showsAlone(earlier, ground)) << "after a toast";
        hideHud(ground);

        app.context().toasts.showToast(ToastKind(kind), "已保存");
        ASSERT_SOON(toastDrawn());
        const QSizeF icon = kind == int(ToastKind::Plain) ? QSizeF() : QSizeF(34, 34);
        EXPECT_TRUE(
            isPlateOf(drawnBox(app.grab(), ground, kVeil), plateFor(icon, "已保存", kToastMargins), ratio()));
        ASSERT_SOON(!app.showsToast());
    }
}

} // namespace
} // namespace fenniq::test
