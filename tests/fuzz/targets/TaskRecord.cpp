// The input is the file in which an upload is kept between runs.

#include "core/Text.h"
#include "features/creator/upload/TaskRecModel.h"
#include "fuzz/Fuzzer.h"

#include <QDir>

#include <numeric>

namespace fenniq::fuzz {
namespace {

const QString kFolder = "/documents/chunks";

} // namespace

QByteArrayList seeds()
{
    TaskRecModel record{.urls = {kFolder + "/a-0.ceb"}, .sizeArr = {1}};
    record.video.size = "1";
    const QByteArray smallest = taskRecordBytes(record);

    record.urls << kFolder + "/a-1.ceb";
    record.sizeArr.prepend(kChunkSize);
    record.chunkInd = 1;
    record.video.size = QString::number(kChunkSize + 1);
    record.video.image = QImage(8, 8, QImage::Format_RGB32);
    record.video.image.fill(Qt::red);
    return {smallest, taskRecordBytes(record)};
}

void check(const QByteArray &input)
{
    const std::optional<TaskRecModel> record = readTaskRecord(input, kFolder);
    if (!record)
        return;

    // These files will be sent away and deleted.
    for (const QString &path : record->urls) {
        const QString opened = QDir::cleanPath(QFile::decodeName(QFile::encodeName(path).constData()));
        REQUIRE(QFileInfo(opened).path() == kFolder && opened.endsWith(".ceb"));
    }
    REQUIRE(record->urls.size() == record->chunks());
    REQUIRE(record->chunkInd >= 0 && record->chunkInd < record->chunks());
    REQUIRE(std::reduce(record->sizeArr.begin(), record->sizeArr.end()) == record->video.size->toLongLong());

    // The next run finds what this one saves, apart from the cover's pixels.
    const std::optional<TaskRecModel> next = readTaskRecord(taskRecordBytes(*record), kFolder);
    REQUIRE(next && next->video.image.isNull() == record->video.image.isNull());
    const auto withoutCover = [](TaskRecModel copy) {
        copy.video.image = {};
        return taskRecordBytes(copy);
    };
    REQUIRE(withoutCover(*next) == withoutCover(*record));
}

} // namespace fenniq::fuzz
