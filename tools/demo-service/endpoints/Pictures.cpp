// The picture host, and the signed upload that adds pictures to it.

#include "core/Cipher.h"
#include "demo-service/Site.h"
#include "demo-service/pictures/GeneratedPicture.h"

#include <QImage>

namespace fenniq::demo {
namespace {

/// Uploaded pictures, and those that were painted before, by path.
struct StoredPictures {
    QHash<QString, Reply> byPath;
};

// Looks in the store before painting, so an uploaded picture is found under its path and a
// generated one is painted once. The header is looked up in lower case.
Reply picture(Site &site, const Received &request)
{
    if (request.headers.value(wire::pictureHeaderName.toLower()) != wire::pictureHeaderValue)
        return Reply::error(403);
    // An unknown path gives a default Reply, whose empty body means nothing is stored.
    if (const Reply stored = site.world()->state<StoredPictures>().byPath.value(request.path);
        !stored.body.isEmpty())
        return stored;
    const Reply painted = generatedPicture(request.path);
    // Failures aren't kept, so the store holds just pictures that can be served again.
    if (painted.status == 200)
        site.world()->state<StoredPictures>().byPath.insert(request.path, painted);
    return painted;
}

Reply upload(Site &site, const Received &request)
{
    const auto field = [&](const QString &name) { return request.parameters[name].toString(); };
    const QString app = field("app_name");
    if (field("receive_type") != "json" || (app != "tesmir" && app != "quelb"))
        refuse("上传参数错误", 422);
    if (!site.world()->accepts(field("handshake")))
        refuse("握手信息无效", 412);
    // The signature is md5(md5("timestamp:app") + ":" + salt), with the inner hash as text.
    if (field("sign") != md5String(md5String(field("timestamp") + ':' + app) + ':' + wire::uploadSalt))
        refuse("签名错误");
    // Allows 900 seconds either way. Text that isn't a number reads as 0 and is therefore refused
    // as too old.
    if (qAbs(field("timestamp").toDouble() - double(QDateTime::currentSecsSinceEpoch())) > 900)
        refuse("签名已过期");
    // The form names its file field in another field. A wrong name gives empty bytes, which the
    // image check below refuses.
    const QByteArray bytes = request.files.value(field("upload_field_name"));
    if (QImage::fromData(bytes, "jpeg").isNull())
        refuse("图片无法识别", 422);

    // Taken after the image was decoded, and held while the id, the stored picture and the link
    // are made.
    const LockedWorld world = site.world();
    const QString path = QString("/pictures/uploaded/%1.jpg").arg(world->nextId());
    world->state<StoredPictures>().byPath.insert(path, Reply::bytes("image/jpeg", bytes));
    return Reply::json({200, QJsonObject{{"link_url", world->urls.pictures + path}}, "上传成功"});
}

} // namespace

void installPictures(Site &site)
{
    site.world()->sys["upload_url"] = site.world()->urls.uploads;
    site.raw(Host::Pictures, "/pictures/*", std::bind_front(picture, std::ref(site)));
    site.raw(Host::Uploads, "/uploader.php", std::bind_front(upload, std::ref(site)));
}

} // namespace fenniq::demo
