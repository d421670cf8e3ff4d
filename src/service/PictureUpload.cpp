#include "service/PictureUpload.h"

#include "core/Cipher.h"
#include "service/Services.h"
#include "service/api/LoginConfigApi.h"
#include "service/network/Wire.h"
#include "service/pictures/ImageTools.h"

#include <QFutureWatcher>
#include <QtConcurrentRun>

namespace fenniq {
namespace {

constexpr qsizetype kMaxJpegBytes = 1 << 20;

using Done = std::function<void(const PictureUploadResult &)>;

PictureUploadResult resultOf(const Answer &answer)
{
    if (answer.failed())
        return {};
    if (const QString link = answer.data["link_url"].toString(); answer.ok() && !link.isEmpty())
        return {.link_url = link, .message = answer.refusalText()};
    // An answer that is decrypted always says "success", even one without an address.
    const bool isExplained = !answer.message.isEmpty() && answer.message != "success";
    return {.message = isExplained ? answer.message : "图片上传失败", .isUnnamed = answer.accepted()};
}

void send(Services &services, const QByteArray &jpeg, PicturePurpose purpose, QObject *owner,
          const Done &done)
{
    if (!Address::web(services.appInfo.sys().upload_url.value_or(QString())))
        return done({.message = "暂时无法上传图片"});
    if (jpeg.isEmpty())
        return done({.message = "无法读取这张图片"});

    const Fields form =
        buildImageUploadForm(purpose, services.session.currentHandshake(), services.settings.uploadSalt,
                             QDateTime::currentSecsSinceEpoch());
    services.sender.send(LoginConfigApi::updateUserAvatar(form, jpeg), owner,
                         [done](const Answer &answer) { done(resultOf(answer)); });
}

} // namespace

void uploadPicture(Services &services, const QImage &picture, PicturePurpose purpose, QObject *owner,
                   Done done)
{
    auto *encoding = new QFutureWatcher<QByteArray>(owner);
    QObject::connect(encoding, &QFutureWatcherBase::finished, encoding, [=, &services]() mutable {
        // `done` may delete the owner, which must not take the watcher along in the middle of its signal.
        encoding->setParent(nullptr);
        encoding->deleteLater();
        send(services, encoding->result(), purpose, owner, std::exchange(done, {}));
    });
    encoding->setFuture(QtConcurrent::run(jpegDataUnderByteLimit, picture, kMaxJpegBytes));
}

Fields buildImageUploadForm(PicturePurpose purpose, const QString &handshake, const QString &salt,
                            qint64 seconds)
{
    const QString appName = purpose == PicturePurpose::Chat ? "quelb" : kUploadAppName;
    const QString timestamp = QString::number(seconds);
    return {
        {"receive_type", "json"}, {"upload_field_name", "file"},
        {"handshake", handshake}, {"app_name", appName},
        {"timestamp", timestamp}, {"sign", md5String(md5String(timestamp + u':' + appName) + u':' + salt)}};
}

} // namespace fenniq
