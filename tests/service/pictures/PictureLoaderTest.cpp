/*
 * Tests drive a PictureLoader against a small HTTP server in the same process and a temporary
 * folder, then test decodePicture by itself. Host answers from a table of paths and records
 * requests and closed connections, so a test can tell a download from a cached picture. Server and
 * loader share the test's thread, so nothing moves until the event loop runs, which load() and
 * ASSERT_SOON see to.
 */
#include "service/pictures/PictureLoader.h"

#include "core/Files.h"
#include "core/LoadingQuiet.h"
#include "support/Wait.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <link.h>

namespace fenniq {
namespace {

QByteArray encoded(const char *format, QSize size = {40, 20}, QColor color = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    // QImageWriter opens a closed buffer for writing by itself.
    image.save(&buffer, format);
    return buffer.data();
}

// A red 1 x 1 GIF, and the same through `openssl enc -aes-128-ecb` with the image key.
const QByteArray kGif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAAAA/ywAAAAAAQABAAACAkQBADs=");
const QByteArray kEncryptedGif =
    QByteArray::fromBase64("wbaVhEReeS7b/2ybQh39PS6jl4MM1LZSfw3uaEnSeED8UHxglkNfknKCB+f/S6Az");

/// A picture host that records what it is asked, and never answers a path that it doesn't have.
struct Host {
    Host()
    {
        // No port is given, so the system picks a free one and several hosts can run side by side.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket *socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::disconnected, &server, [this] { ++closed; });
            QObject::connect(socket, &QTcpSocket::readyRead, &server, [this, socket] {
                requests.append(socket->readAll());
                // The second word of the request is its path: "GET /a.gif HTTP/1.1" gives
                // "/a.gif". An unknown path yields an empty array, so nothing is written and the
                // connection stays open.
                socket->write(answers.value(requests.last().split(' ').value(1)));
            });
        });
    }
    QString address(const QByteArray &path) const
    {
        return QString("http://127.0.0.1:%1").arg(server.serverPort()) + path;
    }
    // The head goes in before Content-Length, so it can carry more headers after the status, as
    // the redirects below do with "302 Found\r\nLocation: ...".
    QString serve(const QByteArray &path, const QByteArray &body, const QByteArray &head = "200 OK")
    {
        answers[path] =
            "HTTP/1.1 " + head + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        return address(path);
    }

    QHash<QByteArray, QByteArray> answers;
    QByteArrayList requests;
    int closed = 0;
    // Declared last and so destroyed first: the handlers still have the members above while the
    // server and its sockets go.
    QTcpServer server;
};

struct PictureLoaderTest : testing::Test {
    // Turns the callback into a return value. A load that never reports fails the test and gives
    // an empty picture.
    DecodedPicture load(const PictureSource &source, const PictureShape &shape = {})
    {
        std::optional<DecodedPicture> result;
        // The ticket must be kept, as dropping it aborts the load. Being declared after the
        // result, it also goes first, so a late callback can't write to a dead variable.
        const auto ticket =
            loader.load(source, shape, [&](const DecodedPicture &picture) { result = picture; });
        EXPECT_TRUE(test::waitUntil([&] { return result.has_value(); }));
        return result.value_or(DecodedPicture());
    }

    // The loader's paths are made from this folder, so it has to be declared before the loader.
    QTemporaryDir folder;
    Host host;
    PictureLoader loader{
        {folder.filePath("ui"), folder.filePath("cache"), "Oc9yXe8TqGs4XqSd", {"X-Image", "secret"}}};
};

TEST_F(PictureLoaderTest, DecodesEveryFormatAtTheSizeShown)
{
    const QHash<QByteArray, QByteArray> files{{"/a.png", encoded("png")},
                                              {"/a.jpg", encoded("jpeg")},
                                              {"/a.webp", encoded("webp")},
                                              {"/a.gif", kGif},
                                              {"/a.ceb", kEncryptedGif}};
    for (const auto &[path, body] : files.asKeyValueRange()) {
        // The 40 x 20 pictures must fill the square box, not fit inside it, to come out as 10 x
        // 10.
        const QImage image = load(RemotePicture{host.serve(path, body)}, {.size = {10, 10}}).image();
        ASSERT_EQ(image.size(), QSize(10, 10)) << path.data();
        // JPEG and WebP are lossy, so red may fall a little short of 255.
        EXPECT_GT(image.pixelColor(5, 5).red(), 240) << path.data();
    }
}

TEST_F(PictureLoaderTest, RefusesWhatIsNoPictureOrNotOnTheWeb)
{
    // A valid picture, so only its address can be the reason to refuse it.
    ASSERT_TRUE(writeFile(folder.filePath("private.png"), encoded("png")));
    const QByteArray local = "file://" + folder.filePath("private.png").toUtf8();
    QByteArray vast = kGif;
    // Bytes 6 to 9 of a GIF are its width and height, low byte first: ff 7f is 0x7fff, so a file
    // of a few bytes claims 32767 x 32767 pixels.
    vast.replace(6, 4, "\xff\x7f\xff\x7f");

    // Several of these bodies are good pictures, so that one thing alone is wrong: the 404 status,
    // a ".ceb" file that isn't encrypted, or an encrypted one whose ending is in capitals. The
    // long GIF exceeds kMaxPictureBytes by its own length.
    for (const QString &address :
         {QString(), QString(local), host.serve("/to-file", "", "302 Found\r\nLocation: " + local),
          host.serve("/loop", "", "302 Found\r\nLocation: /loop"), host.serve("/gone", kGif, "404 Not Found"),
          host.serve("/plain.ceb", kGif), host.serve("/upper.CEB", kEncryptedGif),
          host.serve("/empty.ceb", ""), host.serve("/a.bmp", encoded("bmp")), host.serve("/vast.gif", vast),
          host.serve("/long.gif", kGif + QByteArray(kMaxPictureBytes, 0))})
        EXPECT_TRUE(load(RemotePicture{address}).isNull()) << qPrintable(address);
    EXPECT_TRUE(QDir(folder.filePath("cache")).entryList(QDir::Files).isEmpty());
}

TEST_F(PictureLoaderTest, DownloadsOnceForEveryViewAndSize)
{
    const RemotePicture source{host.serve("/a.ceb", kEncryptedGif)};
    bool first = false;
    // Not waited for yet, so the next load of the same address, at another size, starts while this
    // one is under way and must share its transfer.
    const auto ticket =
        loader.load(source, {}, [&](const DecodedPicture &picture) { first = !picture.isNull(); });
    EXPECT_FALSE(load(source, {.size = {4, 4}}).isNull());
    ASSERT_SOON(first);
    EXPECT_FALSE(loader.cached(source, {}).isNull());

    // With the decoded pictures gone, the data must come from what was stored, without a second
    // request. It arrives decrypted, equal to kGif.
    loader.clearMemory();
    QByteArray data;
    const auto dataTicket = loader.loadData(source.address, [&](const QByteArray &plain) { data = plain; });
    ASSERT_SOON(data == kGif);
    EXPECT_EQ(host.requests.size(), 1);
}

TEST_F(PictureLoaderTest, DroppingTheTicketAbortsTheTransfer)
{
    auto ticket =
        loader.load(RemotePicture{host.address("/stalls")}, {}, [](const auto &) { ADD_FAILURE(); });
    // The request has to reach the host first; otherwise there might be no connection whose end
    // could be seen.
    ASSERT_SOON(host.requests.size() == 1);
    ticket.reset();
    ASSERT_SOON(host.closed == 1);
}

TEST_F(PictureLoaderTest, TheHeaderGoesOnlyWhereItWasMeantTo)
{
    // The second host has a port of its own, which makes it another origin than the one the loader
    // was sent to.
    Host stranger;
    const QString target = stranger.serve("/a.gif", kGif);
    EXPECT_FALSE(
        load(RemotePicture{host.serve("/moved", "", "302 Found\r\nLocation: " + target.toUtf8())}).isNull());
    EXPECT_FALSE(load(RemotePicture{target, false}).isNull());

    EXPECT_TRUE(host.requests.value(0).contains("X-Image: secret"));
    // One request came through the redirect and one directly: the picture reached by way of
    // "/moved" doesn't answer for the target's own address.
    EXPECT_EQ(stranger.requests.size(), 2);
    EXPECT_FALSE(stranger.requests.join().contains("secret"));
}

TEST_F(PictureLoaderTest, LocalPicturesStayInTheirFolderAndMayArriveLate)
{
    EXPECT_TRUE(loader.loadLocalImage("late.png").isNull());
    EXPECT_EQ(loader.localSize("late.png"), QSizeF(0, 0));
    // The file appears after a failed lookup, so a miss must not be remembered. Its 30 x 60 pixels
    // count as 10 x 20, three pixels to a unit.
    ASSERT_TRUE(writeFile(folder.filePath("ui/late.png"), encoded("png", {30, 60})));
    EXPECT_EQ(loader.loadLocalImage("late.png").size(), QSize(30, 60));
    EXPECT_EQ(loader.localSize("late.png"), QSizeF(10, 20));

    // The file exists and is valid, so both the relative and the absolute path must be refused for
    // where they lead.
    ASSERT_TRUE(writeFile(folder.filePath("outside.png"), encoded("png")));
    EXPECT_TRUE(loader.loadLocalImage("../outside.png").isNull());
    EXPECT_TRUE(loader.loadLocalImage(folder.filePath("outside.png")).isNull());
}

TEST_F(PictureLoaderTest, LocalSizesAreReadWithoutLoadingEveryPicturePlugin)
{
    // Written as they are, as Qt's writer loads every plugin too: a PNG file of 6 × 3 and one of 3 × 9.
    const QByteArray wide =
        QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAYAAAADCAIAAAA/"
                               "Y+msAAAAEUlEQVR42mP4z8CAhhiIEgIAEUQR77rdwzwAAAAASUVORK5CYII=");
    const QByteArray tall = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAMAAAAJCAIAAAB40QGOAAAAEUlEQVR42"
                                                   "mP4z8AAQQxUZgEA1bwa5rGiL5UAAAAASUVORK5CYII=");
    ASSERT_TRUE(writeFile(folder.filePath("ui/wide.png"), wide));
    ASSERT_TRUE(writeFile(folder.filePath("ui/dot.gif"), kGif));
    ASSERT_TRUE(writeFile(folder.filePath("ui/misnamed.gif"), tall));
    const auto readAll = [&] {
        return QList{loader.localSize("wide.png"), loader.localSize("dot.gif"),
                     loader.localSize("misnamed.gif")};
    };

    // No picture of the app is a TGA file: its plugin is loaded only by a reader that guesses. Asked in a
    // process of its own, where no other test has loaded it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A result other than 0 stops dl_iterate_phdr and becomes its own result, so the process exits
    // with 1 if the plugin is loaded and 0 if not.
    const auto isLoaded = [](dl_phdr_info *info, size_t, void *) {
        return QByteArray(info->dlpi_name).endsWith("/libqtga.so") ? 1 : 0;
    };
    // In the threadsafe style the child runs this test again from its beginning, with a fixture
    // and files of its own. _Exit skips the destructors, so the exit code depends on the plugin
    // alone.
    EXPECT_EXIT(
        {
            readAll();
            std::_Exit(dl_iterate_phdr(isLoaded, nullptr));
        },
        testing::ExitedWithCode(0), "");
    // The child's sizes are lost with it, so they are read again here. 6 x 3 gives 2 x 1, and the
    // PNG named ".gif" gives 1 x 3: the content decides, not the ending.
    EXPECT_EQ(readAll(), (QList{QSizeF(2, 1), QSizeF(1, 1) / PictureLoader::kLocalScale, QSizeF(1, 3)}));
}

TEST_F(PictureLoaderTest, PicturesAsLargeAsTheScreenWaitForTheLibrariesThatLoadAtTheStart)
{
    ASSERT_TRUE(writeFile(folder.filePath("ui/small.png"), encoded("png")));
    const PictureFile file{folder.filePath("ui/small.png")};
    bool large = false;
    // This object is shared by the whole process, so end() must be reached. The checks in between
    // are EXPECTs, which let the test go on after a failure.
    LoadingQuiet::instance().begin(test::kPatience);
    const auto ticket = loader.load(file, {.size = {390, 844}}, [&](const auto &) { large = true; });
    EXPECT_FALSE(load(RemotePicture{host.serve("/icon.gif", kGif)}, {.size = {45, 45}}).isNull());
    // The same file at a smaller size isn't held back, so the size asked for decides, not the
    // picture.
    EXPECT_FALSE(load(file, {.size = {135, 135}}).isNull());
    EXPECT_FALSE(large);

    LoadingQuiet::instance().end();
    ASSERT_SOON(large);
}

TEST(PictureDecoder, ShapesFollowTheirBox)
{
    const QByteArray wide = encoded("png", {40, 20});
    EXPECT_EQ(decodePicture(wide, {{10, 10}, Qt::KeepAspectRatio}).image().size(), QSize(10, 5));
    // A zero side is left free and follows from the other: 40 x 20 at width 80 becomes 80 x 40.
    EXPECT_EQ(decodePicture(wide, {{80, 0}}).image().size(), QSize(80, 40));

    // A radius of half the side makes a disc, with clear corners. Blurring a single colour leaves
    // it as it was, so the middle must be pure red.
    const QImage disc = decodePicture(wide, {.size = {20, 20}, .radius = 10, .blur = 4}).image();
    EXPECT_EQ(disc.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(disc.pixelColor(10, 10), QColor(Qt::red));
}

TEST(PictureDecoder, AnimationsKeepTheirDelays)
{
    const DecodedPicture gif = decodePicture(QByteArray::fromBase64(
        "R0lGODlhAQABAIAAAP8AAAAA/yH5BAAUAAAALAAAAAABAAEAAAICRAEAIfkEAAAAAAAsAAAAAAEAAQAAAgJMAQA7"));
    ASSERT_EQ(gif.frames.size(), 2);
    EXPECT_EQ(gif.frames[0].delayMs, 200);
    EXPECT_EQ(gif.frames[1].delayMs, 100) << "an unset delay";
    EXPECT_NE(gif.frames[0].image, gif.frames[1].image);
}

TEST(PictureDecoder, RefusesAGifThatIsLargerThanItSeems)
{
    // The canvas is given as two numbers, low byte first: "4000 4000" is 64 x 64 and "0041 4000"
    // is 16640 x 64. The frames stay tiny, so only the canvas shows how much memory each decoded
    // frame would take.
    const auto twoTinyFramesOn = [](const char *canvas) {
        return "GIF89a" + QByteArray::fromHex(canvas) + QByteArray::fromHex("80 00 00 000000 ffffff")
               + QByteArray::fromHex("2c 0000 0000 0200 0200 00 02 03440205 00").repeated(2) + ';';
    };
    EXPECT_EQ(decodePicture(twoTinyFramesOn("4000 4000")).frames.size(), 2);
    EXPECT_TRUE(decodePicture(twoTinyFramesOn("0041 4000")).isNull());
}

} // namespace
} // namespace fenniq
