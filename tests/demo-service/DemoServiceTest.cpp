#include "demo-service/DemoService.h"

#include "core/Cipher.h"
#include "support/Wait.h"

#include <QBuffer>
#include <QHttpMultiPart>
#include <QImageReader>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace fenniq::demo {
namespace {

const QString kLike = "/app/api/video/like";

/// Talks to the service without the client's own request layer.
class DemoServiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        const QJsonValue registered = data("/app/api/auth/login/device",
                                           {{"device_no", "d"}, {"device_type", "I"}, {"finger_hash", "f"}});
        m_token = wire::encrypt(QJsonObject{{"token", registered["auth"]["token"]}, {"device_no", "d"}},
                                wire::payloadKey);
    }

    QNetworkReply *post(const QString &path, const QJsonObject &parameters)
    {
        QNetworkRequest request(service->url(Host::Api, path));
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("X-TOKEN", m_token.toUtf8());
        return network.post(request,
                            wire::toJson(QJsonObject{{"handshake", wire::defaultHandshake},
                                                     {"data", wire::encrypt(parameters, wire::payloadKey)}}));
    }

    QNetworkReply *get(const QString &url, const QByteArray &header = "X-Image",
                       const QByteArray &value = "fenniq-picture-key")
    {
        QNetworkRequest request(url);
        request.setRawHeader(header, value);
        return network.get(request);
    }

    static QByteArray body(QNetworkReply *reply)
    {
        EXPECT_TRUE(test::waitUntil([&] { return reply->isFinished(); }));
        return reply->readAll();
    }
    static QJsonValue json(QNetworkReply *reply) { return QJsonDocument::fromJson(body(reply)).object(); }
    int code(const QString &path, const QJsonObject &parameters)
    {
        return json(post(path, parameters))["code"].toInt();
    }
    QJsonValue data(const QString &path, const QJsonObject &parameters)
    {
        return wire::decrypt(json(post(path, parameters))["data"].toString(), wire::payloadKey);
    }

    QNetworkAccessManager network;
    std::optional<DemoService> service{std::in_place};

private:
    QString m_token;
};

TEST_F(DemoServiceTest, ChecksTokensAndParameterTypes)
{
    EXPECT_EQ(code(kLike, {{"video_id", 1001}}), 200);
    EXPECT_EQ(code(kLike, {{"video_id", "1001"}}), 422);
    service->world()->tokens.clear();
    EXPECT_EQ(code(kLike, {{"video_id", 1001}}), 401);
    EXPECT_EQ(service->world()->me().likes, QList<qint64>{1001});
}

TEST_F(DemoServiceTest, ChargesForAVideoOnceAndOnlyWhenTheCoinsSuffice)
{
    const QJsonObject video{{"video_id", 1007}};
    service->world()->me().coins = 19;
    EXPECT_NE(code("/app/api/video/buy", video), 200);
    EXPECT_NE(data("/app/api/video/info", video)["auth_err"]["key"], 200);

    service->world()->me().coins = 40;
    EXPECT_EQ(code("/app/api/video/buy", video), 200);
    EXPECT_EQ(code("/app/api/video/buy", video), 200);
    EXPECT_EQ(service->world()->me().coins, 20);
    EXPECT_EQ(data("/app/api/video/info", video)["auth_err"]["key"], 200);
}

TEST_F(DemoServiceTest, RefusesCommentsBeyondTheQuota)
{
    for (const int expected : {200, 200, 200, 400})
        EXPECT_EQ(
            code("/app/api/comment/write", {{"module", "video"}, {"svalue", "1001"}, {"content", "好"}}),
            expected);
}

TEST_F(DemoServiceTest, AHeldAnswerIsOvertakenAndDoesNotKeepTheServiceFromStopping)
{
    service->faults().once(kLike, Fault::hold());
    QNetworkReply *held = post(kLike, {{"video_id", 1001}});
    ASSERT_SOON(service->count(kLike) == 1);
    EXPECT_EQ(code(kLike, {{"video_id", 1002}}), 200);
    EXPECT_FALSE(held->isFinished());
    service->faults().release();
    EXPECT_EQ(json(held)["code"], 200);

    service->faults().always("*", Fault::hold());
    held = post(kLike, {{"video_id", 1003}});
    ASSERT_SOON(service->count(kLike) == 3);
    service.reset();
    ASSERT_SOON(held->isFinished());
}

TEST_F(DemoServiceTest, ADroppedRequestFailsWithoutEffectAndIsNotSentAgain)
{
    service->faults().once("/app/api/*", Fault::drop());
    QNetworkReply *reply = post(kLike, {{"video_id", 1001}});
    body(reply);
    EXPECT_NE(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(service->count(kLike), 1);
    EXPECT_TRUE(service->world()->me().likes.isEmpty());
}

TEST_F(DemoServiceTest, GarblesTheDataInsideAnIntactEnvelope)
{
    const auto garbled = [&](Garble how) {
        service->faults().once("*", Fault::garble(how));
        return data("/app/api/video/user/list", {{"code", "DEMO01"}, {"page", 1}, {"page_size", 2}});
    };
    EXPECT_TRUE(garbled(Garble::WrongTypes)["data"][0]["user"]["nick"].isArray());
    EXPECT_TRUE(garbled(Garble::NullMembers)["data"][0]["id"].isNull());
    EXPECT_EQ(garbled(Garble::Huge)["data"].toArray().size(), 1000);
    EXPECT_TRUE(garbled(Garble::Undecryptable).isUndefined());
}

TEST_F(DemoServiceTest, ServesClipsInRangesAndResumesAStalledOne)
{
    const QString clip = service->world()->video(1001)->play;
    EXPECT_EQ(body(get(clip, "Range", "bytes=4-7")), "ftyp");

    const QByteArray whole = body(get(clip));
    service->faults().once("/clips/*", Fault::stall());
    QNetworkReply *stalled = get(clip);
    ASSERT_SOON(stalled->bytesAvailable() == whole.size() / 2);
    service->faults().release();
    EXPECT_TRUE(body(stalled) == whole);
}

TEST_F(DemoServiceTest, PaintsPicturesInEveryFormatForClientsWithTheHeader)
{
    const Addresses urls = service->world()->urls;
    for (const auto &[extension, format] :
         {std::pair("png", "png"), {"jpg", "jpeg"}, {"webp", "webp"}, {"gif", "gif"}, {"ceb", "jpeg"}}) {
        SCOPED_TRACE(extension);
        QByteArray bytes = body(get(urls.banner(2, "标题", extension)));
        if (QString(extension) == "ceb")
            bytes = AES128DecryptWidthKey(bytes, wire::imageKey).value();
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        EXPECT_EQ(reader.format(), format);
        EXPECT_EQ(reader.imageCount() > 1, QString(format) == "gif");
        EXPECT_FALSE(reader.read().isNull());
    }
    EXPECT_TRUE(body(get(urls.avatar(1), "X-Image", "wrong")).isEmpty());

    const QImage icon = QImage::fromData(body(get(urls.icon(4, "wallet"))));
    ASSERT_EQ(icon.size(), QSize(96, 96));
    EXPECT_EQ(icon.pixelColor(48, 48), QColor(Qt::white)); // The glyph, over the washed square.
    EXPECT_NE(icon.pixelColor(6, 48), QColor(Qt::white));
    EXPECT_TRUE(body(get(urls.icon(4, "no-such-glyph"))).isEmpty());
}

TEST_F(DemoServiceTest, StoresAnUploadedPictureOnlyWithTheRightSignature)
{
    const QByteArray picture = body(get(service->url(Host::Pictures, "/pictures/avatar/1.jpg")));
    const auto upload = [&](const QString &salt) {
        const QString now = QString::number(QDateTime::currentSecsSinceEpoch());
        QHttpMultiPart form(QHttpMultiPart::FormDataType);
        const auto add = [&](const QByteArray &name, const QByteArray &content, const QByteArray &more = {}) {
            QHttpPart part;
            part.setRawHeader("Content-Disposition", "form-data; name=\"" + name + '"' + more);
            part.setBody(content);
            form.append(part);
        };
        add("file", picture, "; filename=\"user_avatar.jpeg\"");
        add("receive_type", "json");
        add("upload_field_name", "file");
        add("handshake", wire::defaultHandshake.toUtf8());
        add("app_name", "tesmir");
        add("timestamp", now.toUtf8());
        add("sign", md5String(md5String(now + ":tesmir") + ':' + salt).toUtf8());
        return json(network.post(QNetworkRequest(service->url(Host::Uploads, "/uploader.php")), &form));
    };
    EXPECT_EQ(upload("another salt")["message"], "签名错误");
    EXPECT_TRUE(body(get(upload(wire::uploadSalt)["data"]["link_url"].toString())) == picture);
}

} // namespace
} // namespace fenniq::demo
