/*
 * Uploads a small picture through uploadPicture and checks both the multipart request that arrives
 * and the result that the caller gets. The fixture's upload starts the transfer, runs a function
 * that plays the server, then waits for the completion. Form signing is checked apart from the
 * network, with a fixed time so that the signature can be compared as text.
 */
#include "service/PictureUpload.h"

#include "service/ServiceFixture.h"

#include <QRandomGenerator>

namespace fenniq::test {
namespace {

class PictureUpload : public ServiceFixture {
protected:
    // A QImage made from a size has undefined pixels until it is filled.
    PictureUpload() { picture.fill(Qt::darkCyan); }

    /// Uploads the picture while `serve` plays the server.
    PictureUploadResult upload(const std::function<void()> &serve = [] {})
    {
        std::optional<PictureUploadResult> result;
        uploadPicture(services, picture, PicturePurpose::Chat, &owner,
                      [&](const auto &done) { result = done; });
        // Runs after the upload has begun, because server.next() inside it waits for the request.
        // With the default, nothing answers, so the result has to come without the server's help.
        serve();
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value();
    }

    QImage picture{30, 20, QImage::Format_RGB32};
};

TEST_F(PictureUpload, SignsTheTimeAndTheAppName)
{
    // printf %s "$(printf %s 1700000000:quelb | md5sum | cut -c-32):Fq7Lm2Xc9Tb4Wn6K" | md5sum
    const Fields expected{{"receive_type", "json"},    {"upload_field_name", "file"},
                          {"handshake", "v1"},         {"app_name", "quelb"},
                          {"timestamp", "1700000000"}, {"sign", "363ae13b1587c63c826359e28a303607"}};
    EXPECT_EQ(buildImageUploadForm(PicturePurpose::Chat, "v1", "Fq7Lm2Xc9Tb4Wn6K", 1700000000), expected);
}

TEST_F(PictureUpload, SendsTheJpegFirstAndGivesItsAddress)
{
    const auto result = upload([this] {
        const auto exchange = server.next();
        // In the body a multipart delimiter is the boundary named in the header with two dashes in
        // front; the closing one has two more behind.
        const QByteArray boundary = "--" + exchange.headers["content-type"].split('=').last();
        const QByteArray head = boundary
                                + "\r\nContent-Disposition: form-data; name=\"file\"; "
                                  "filename=\"user_avatar.jpeg\"\r\nContent-Type: image/jpeg\r\n\r\n";
        EXPECT_EQ(exchange.target.path(), "/pictures/uploader.php");
        EXPECT_TRUE(exchange.body.startsWith(head));
        // The slice runs on into the later parts; the decoder reads the JPEG at its front and
        // ignores what follows.
        EXPECT_EQ(QImage::fromData(exchange.body.mid(head.size()), "JPEG").size(), picture.size());
        EXPECT_TRUE(exchange.body.contains("name=\"app_name\"\r\n\r\nquelb\r\n" + boundary + "\r\n"));
        EXPECT_TRUE(exchange.body.endsWith("\r\n" + boundary + "--\r\n"));
        exchange.reply(200, success(R"({"link_url": "http://a.example/1.jpg"})"));
    });
    EXPECT_EQ(result.link_url, "http://a.example/1.jpg");
}

TEST_F(PictureUpload, ALargePictureIsEncodedAgainAtALowerQualityButNeverScaled)
{
    picture = QImage(2000, 2000, QImage::Format_RGB32);
    // Noise hardly compresses, which makes the JPEG large, and the fixed seed gives the same
    // pixels on each run. One quint32 fills one RGB32 pixel.
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(picture.bits()), 2000 * 2000);
    upload([this] {
        const auto exchange = server.next();
        const QByteArray start = "image/jpeg\r\n\r\n";
        const qsizetype jpeg = exchange.body.indexOf(start) + start.size();
        EXPECT_EQ(QImage::fromData(exchange.body.mid(jpeg), "JPEG").size(), picture.size());
        exchange.reply(200, success(R"({"link_url": "http://a.example/1.jpg"})"));
    });
}

TEST_F(PictureUpload, SaysWhyItFailed)
{
    const auto reason = [](const PictureUploadResult &result) {
        return result.link_url.value_or(result.message);
    };
    // This reply is the overload that sends a JSON object with status 200, so the 500 is the code
    // inside the answer and not the HTTP status.
    EXPECT_EQ(reason(upload([this] { server.next().reply({{"code", 500}, {"message", "太大"}}); })), "太大");
    EXPECT_EQ(reason(upload([this] { server.next().reply(200, success("{}")); })), "图片上传失败");
    EXPECT_EQ(reason(upload([this] { server.next().reply(502, {}); })), "");
    picture = QImage();
    EXPECT_EQ(reason(upload()), "无法读取这张图片");
    services.appInfo.app_sysMsg.reset();
    // The picture is still null from the step before, so this also shows that the missing
    // configuration is reported ahead of the unreadable picture.
    EXPECT_EQ(reason(upload()), "暂时无法上传图片");
}

} // namespace
} // namespace fenniq::test
