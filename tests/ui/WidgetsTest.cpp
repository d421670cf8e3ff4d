#include "support/journey/Journey.h"
#include "ui/pictures/Picture.h"

namespace fenniq::test {
namespace {

class Widgets : public Journey {
protected:
    void SetUp() override
    {
        app.start();
        app.navigator().push<QVX_BaseViewController>("Test/Widgets");
    }

    const demo::Addresses urls = service.world()->urls;
};

TEST_F(Widgets, TheBannerGoesRoundAndReportsThePictureTapped)
{
    QQuickItem *page = app.item("widgets");
    page->setProperty("covers",
                      QStringList{urls.banner(1, "一"), urls.banner(2, "二"), urls.banner(3, "三")});
    app.drag("banner", {170, 0});
    ASSERT_SOON(app.item("banner")->property("currentIndex") == 2);
    ASSERT_SOON((app.tap("banner"), page->property("tappedBanner") == 2));
    app.screenshot("widgets");
}

TEST_F(Widgets, TheCountdownLocksItsButtonAndTheNoticeRollsOn)
{
    app.tap("获取验证码");
    QQuickItem *button = app.item("countdown");
    EXPECT_TRUE(app.showsTextContaining("重新获取("));
    EXPECT_FALSE(button->isEnabled());
    app.screenshot("widgets-counting");
    button->setProperty("remainingSeconds", 1);
    ASSERT_SOON(button->isEnabled() && app.shows("获取验证码"));

    ASSERT_SOON(app.shows("第二条通知") && !app.shows("第一条通知"));
}

TEST_F(Widgets, APicturePlaysItsGifAndNeverKeepsAnEarlierOne)
{
    auto *picture = qobject_cast<Picture *>(app.item("picture"));
    const auto drawn = [&] {
        return app.grab().copy(picture->mapRectToScene(picture->boundingRect()).toRect());
    };
    const QImage placeholder = drawn();

    picture->setProperty("source", urls.banner(3, {}, "gif"));
    ASSERT_SOON(picture->status() == Picture::Ready && drawn() != placeholder);
    EXPECT_EQ(drawn().pixel(0, 0), placeholder.pixel(0, 0)) << "the corner is round";

    service.faults().always("/pictures/*", demo::Fault::hold());
    picture->setProperty("source", urls.banner(2));
    EXPECT_EQ(drawn(), placeholder);

    // From memory it comes without a fade, so only the animation can change it.
    picture->setProperty("source", urls.banner(3, {}, "gif"));
    const QImage frame = drawn();
    EXPECT_EQ(picture->status(), Picture::Ready);
    ASSERT_SOON(drawn() != frame);
}

// A hidden picture leaves its placeholder undecoded, and must still draw it once it is shown.
TEST_F(Widgets, APlaceholderHiddenAtFirstIsDrawnOnceShown)
{
    QQuickItem *shown = app.item("picture");
    auto *later = app.item("widgets")->findChild<QQuickItem *>("laterPicture");
    ASSERT_TRUE(later);
    const auto drawn = [&](const QQuickItem *picture) {
        return app.grab().copy(picture->mapRectToScene(picture->boundingRect()).toRect());
    };
    later->setVisible(true);
    ASSERT_SOON(drawn(later) == drawn(shown));
}

} // namespace
} // namespace fenniq::test
