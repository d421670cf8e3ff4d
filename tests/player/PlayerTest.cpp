#include "player/QVX_PlayerView.h"
#include "player/VideoProbe.h"
#include "player/VideoSurface.h"
#include "support/Wait.h"

#include <QQuickWindow>
#include <QThread>

#include <future>
#include <httplib.h>

using namespace std::chrono_literals;

namespace fenniq {
namespace {

/// The primary or secondary colour nearest to the pixel at that fraction of the picture's height.
QColor colourOf(const QImage &picture, double down = 0.5)
{
    if (picture.isNull())
        return {};
    const QColor pixel = picture.pixelColor(picture.width() / 2, static_cast<int>(picture.height() * down));
    const auto snap = [](int level) { return level > 127 ? 255 : 0; };
    return {snap(pixel.red()), snap(pixel.green()), snap(pixel.blue())};
}

class Player : public testing::Test {
protected:
    Player()
    {
        m_server.set_mount_point("/", CLIPS);
        m_server.set_keep_alive_timeout(1);
        m_server.Get("/stalls.mp4", [this, released = m_release.get_future().share()](auto &, auto &) {
            ++stalledRequests;
            released.wait();
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_listener = std::thread([this] { m_server.listen_after_bind(); });
        EXPECT_TRUE(test::waitUntil([this] { return m_server.is_running(); }));
    }

    ~Player() override
    {
        m_release.set_value();
        m_server.stop();
        m_listener.join();
    }

    QString clip(const QString &name) const
    {
        return QString("http://127.0.0.1:%1/%2").arg(m_port).arg(name);
    }
    QColor colour() const { return colourOf(player.frame()); }

    QVX_PlayerView player;
    std::atomic_int stalledRequests = 0;

private:
    httplib::Server m_server;
    std::promise<void> m_release;
    std::thread m_listener;
    int m_port = 0;
};

TEST_F(Player, SwitchesBetweenFormatsWithoutShowingAnEarlierVideo)
{
    const struct {
        const char *name;
        QColor colour;
        QSize size;
    } clips[] = {
        {"red-then-green.mp4", Qt::red, {90, 160}},
        {"blue.m3u8", Qt::blue, {160, 90}},
        {"yellow-encrypted.m3u8", Qt::yellow, {90, 160}},
    };
    QColor firstFrame;
    QObject::connect(&player, &QVX_PlayerView::readyToPlay, [&] { firstFrame = colour(); });

    for (int round = 0; round < 15; ++round) {
        const auto &wanted = clips[round % 3];
        if (round % 2)
            player.playVideo(clip(clips[(round + 1) % 3].name));
        player.playVideo(clip(wanted.name));
        EXPECT_TRUE(player.loading());
        ASSERT_SOON(player.hasPicture()) << wanted.name;
        EXPECT_EQ(firstFrame, wanted.colour) << wanted.name;
        EXPECT_EQ(player.frame().size(), wanted.size) << wanted.name;
    }
}

TEST_F(Player, StartsAtASecondAndLoopsAtTheEnd)
{
    int ends = 0;
    QList<int> ticks;
    QObject::connect(&player, &QVX_PlayerView::playedToEnd, [&] { ++ends; });
    QObject::connect(&player, &QVX_PlayerView::timeTick, [&](int second) { ticks << second; });

    player.playVideoFrom(clip("red-then-green.mp4"), 2.5);
    ASSERT_SOON(player.hasPicture());
    EXPECT_EQ(colour(), Qt::green);
    EXPECT_EQ(player.durationText(), "00:04");
    ASSERT_SOON(ends == 1 && colour() == Qt::red && ticks.endsWith(1));
    EXPECT_TRUE(ticks.contains(3));

    player.playVideoFrom(clip("blue.m3u8"), 2);
    ASSERT_SOON(ends == 2 && ticks.endsWith(1));

    // The slider's very end is no cut stream either.
    for (const char *name : {"red-then-green.mp4", "blue.m3u8"}) {
        player.playVideo(clip(name));
        ASSERT_SOON(player.hasPicture());
        ends = 0;
        player.scrubTo(1);
        player.endScrub();
        ASSERT_SOON(ends > 0 || player.failed()) << name;
        ASSERT_SOON(ticks.endsWith(1) || player.failed()) << name;
        EXPECT_FALSE(player.failed()) << name;
    }
}

TEST_F(Player, ThePagesPauseOutlastsANewVideoAndTheSliderStillMoves)
{
    player.setPlayerStatu(QVX_PlayerView::PlayerStatu::Pause);
    player.playVideo(clip("red-then-green.mp4"));
    ASSERT_SOON(colour() == Qt::red);
    EXPECT_EQ(player.playerStatu(), QVX_PlayerView::PlayerStatu::Pause);

    player.scrubTo(0.75);
    EXPECT_EQ(player.playedText(), "00:03");
    player.endScrub();
    ASSERT_SOON(colour() == Qt::green);
    EXPECT_NEAR(player.playedValue(), 3, 0.2);

    player.setPlayerStatu(QVX_PlayerView::PlayerStatu::Playing);
    ASSERT_SOON(colour() == Qt::red);
}

TEST_F(Player, FailsOnWhatIsMissingCutOrNotFromTheWeb)
{
    const struct {
        QString address;
        bool showsAPicture;
    } cases[] = {
        {clip("absent.mp4"), false},
        {clip("key"), false},
        {clip("local-segments.m3u8"), false},
        {"file://" CLIPS "/red-then-green.mp4", false},
        {CLIPS "/red-then-green.mp4", false},
        {clip("cut.mp4"), true},
        {clip("cut.m3u8"), true},
    };
    for (const auto &[address, showsAPicture] : cases) {
        SCOPED_TRACE(address.toStdString());
        player.playVideo(address);
        ASSERT_SOON(player.failed());
        EXPECT_EQ(player.hasPicture(), showsAPicture);
        EXPECT_FALSE(player.loading());
    }
    player.playVideo(clip("blue.m3u8"));
    ASSERT_SOON(colour() == Qt::blue);
}

TEST_F(Player, AStalledServerHoldsUpNeitherASwitchNorTheDestructor)
{
    auto other = std::make_unique<QVX_PlayerView>();
    other->playVideo(clip("stalls.mp4"));
    player.playVideo(clip("stalls.mp4"));
    ASSERT_SOON(stalledRequests == 2);
    other.reset();
    player.playVideo(clip("blue.m3u8"));
    ASSERT_SOON(colour() == Qt::blue);

    player.setStallLimit(50ms);
    player.playVideo(clip("stalls.mp4"));
    ASSERT_SOON(player.failed());
    player.retry();
    EXPECT_TRUE(player.loading());
}

TEST_F(Player, TheSurfaceFitsThePictureAndBlursItOnRequest)
{
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(180, 400);
    VideoSurface surface(window.contentItem());
    surface.setSize(window.size());
    surface.setPlayer(&player);
    window.show();

    player.playVideo(clip("turned.mp4"));
    ASSERT_SOON(player.hasPicture());
    EXPECT_EQ(player.frame().size(), QSize(180, 320));
    EXPECT_EQ(surface.videoRect(), QRectF(0, 40, 180, 320));
    const QImage shown = window.grabWindow();
    EXPECT_EQ(colourOf(shown, 0.05), Qt::white);
    EXPECT_EQ(colourOf(shown, 0.2), Qt::red);
    EXPECT_EQ(colourOf(shown, 0.8), Qt::blue);

    const auto blueAboveTheEdge = [&] { return window.grabWindow().pixelColor(90, 193).blue(); };
    EXPECT_LT(blueAboveTheEdge(), 20);
    player.setBlurred(true);
    ASSERT_SOON(blueAboveTheEdge() > 40);
}

TEST(VideoProbe, GivesTheUprightFirstFrameAndDurationOfVideosOnly)
{
    QObject owner;
    std::map<QString, std::optional<VideoSummary>> results;
    for (const QString name : {"turned.mp4", "key", "absent.mp4", "blue.m3u8"})
        probeVideoFile(CLIPS "/" + name, &owner, [&, name](const auto &summary) { results[name] = summary; });
    ASSERT_SOON(results.size() == 4);

    ASSERT_TRUE(results["turned.mp4"]);
    const VideoSummary summary = *results["turned.mp4"];
    EXPECT_EQ(summary.firstFrame.size(), QSize(90, 160));
    EXPECT_EQ(colourOf(summary.firstFrame, 0.1), Qt::red);
    EXPECT_NEAR(summary.duration, 4, 0.1);
    for (const char *name : {"key", "absent.mp4", "blue.m3u8"})
        EXPECT_FALSE(results[name]) << name;
}

TEST_F(Player, PrintsNoAddressOnceAnotherPlayerIsGone)
{
    const auto engines = [] {
        return QCoreApplication::instance()->findChildren<QThread *>("playback").size();
    };
    // The oldest player of the process is the one whose end matters.
    player.playVideo(clip("blue.m3u8"));
    ASSERT_SOON(player.hasPicture());
    QVX_PlayerView younger;
    younger.playVideo(clip("blue.m3u8"));
    ASSERT_SOON(younger.hasPicture());
    std::destroy_at(&player);
    EXPECT_TRUE(test::waitUntil([&] { return engines() == 1; }));

    testing::internal::CaptureStderr();
    younger.playVideo(clip("yellow-encrypted.m3u8?token=secret"));
    EXPECT_TRUE(test::waitUntil([&] { return younger.hasPicture(); }));
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("http"), std::string::npos);
    std::construct_at(&player);
}

} // namespace
} // namespace fenniq
