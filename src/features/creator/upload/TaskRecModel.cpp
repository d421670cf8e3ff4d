/*
 * Turns an upload's record into JSON and back. Writing and reading share one table of text keys,
 * while the lists, the position and the cover are handled by hand. Reading accepts the numbers and
 * paths only after they agree with each other, and decodes the cover last, when the record is
 * known to be usable.
 */
#include "features/creator/upload/TaskRecModel.h"

#include "core/Text.h"
#include "service/pictures/ImageTools.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonDocument>

namespace fenniq {
namespace {

constexpr int kMaxCoverSide = 1024;
constexpr qsizetype kMaxCoverBytes = 100'000;

// Goes both ways: a text listed here is saved and restored, and one left out is lost on resuming.
constexpr std::pair<const char *, std::optional<QString> UploadNeedModel::*> kTexts[] = {
    {"uniqueFileName", &UploadNeedModel::uniqueFileName},
    {"user", &UploadNeedModel::user},
    {"md5", &UploadNeedModel::md5},
    {"type", &UploadNeedModel::type},
    {"name", &UploadNeedModel::name},
    {"size", &UploadNeedModel::size},
    {"title", &UploadNeedModel::title},
    {"ppvod_upload_category", &UploadNeedModel::ppvod_upload_category},
    {"ppvod_upload_tpl_id", &UploadNeedModel::ppvod_upload_tpl_id},
    {"ppvod_upload_tpl_name", &UploadNeedModel::ppvod_upload_tpl_name},
};

// The size comes from the header, so a cover with a side above 1024 is refused before its pixels
// are decoded. The result is then a null image, which doesn't stop the upload from being resumed.
QImage readCover(const QString &base64)
{
    QByteArray jpeg = QByteArray::fromBase64(base64.toLatin1());
    QBuffer buffer(&jpeg);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    return size.isValid() && std::max(size.width(), size.height()) <= kMaxCoverSide ? reader.read()
                                                                                    : QImage();
}

// Rebuilds the path from its last part and compares. For the folder "/d/k", "/d/k/a-0.ceb" passes,
// but "/d/k/../a-0.ceb" and "/d/k/x/a-0.ceb" don't. A null character is refused because the system
// would end the path there.
bool liesIn(const QString &folder, const QString &path)
{
    const QString name = path.section(u'/', -1);
    return path == folder + u'/' + name && name.endsWith(u".ceb") && !name.contains(QChar::Null);
}

} // namespace

QByteArray taskRecordBytes(const TaskRecModel &record)
{
    QJsonArray sizes;
    std::ranges::copy(record.sizeArr, std::back_inserter(sizes));
    QJsonObject object{
        {"image", QString::fromLatin1(jpegDataShrunkToLimit(record.video.image, kMaxCoverBytes).toBase64())},
        {"urls", QJsonArray::fromStringList(record.urls)},
        {"sizeArr", sizes},
        {"chunks", record.chunks()},
        {"chunkInd", record.chunkInd}};
    for (const auto &[key, member] : kTexts)
        object.insert(key, (record.video.*member).value_or(QString()));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<TaskRecModel> readTaskRecord(const QByteArray &bytes, const QString &chunkFolder)
{
    // Bytes that are no JSON object give an empty one. It has no chunks, so `chunkInd` 0 is out of
    // range and the record is refused below.
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    TaskRecModel record{.urls = listFromJson<QString>(object["urls"]),
                        .sizeArr = listFromJson<qint64>(object["sizeArr"]),
                        .chunkInd = object["chunkInd"].toInteger()};
    // Sets every text, to an empty one if the key is missing. The check of `size` below relies on
    // that when it dereferences without asking.
    for (const auto &[key, member] : kTexts)
        record.video.*member = object[key].toString();

    // Both lists must be equally long before the loop may use one index for the two.
    if (record.chunks() != object["chunks"].toInteger() || record.chunks() != record.urls.size()
        || record.chunkInd < 0 || record.chunkInd >= record.chunks())
        return std::nullopt;
    qint64 total = 0;
    for (qsizetype index = 0; index < record.chunks(); ++index) {
        const qint64 size = record.sizeArr[index];
        if (size < 1 || size > kChunkSize || !liesIn(chunkFolder, record.urls[index]))
            return std::nullopt;
        total += size;
    }
    // Chunks of 5248000 and 1000000 bytes need the size "6248000". An unreadable size matches no
    // total.
    if (toInteger(*record.video.size) != total)
        return std::nullopt;

    record.video.image = readCover(object["image"].toString());
    return record;
}

} // namespace fenniq
