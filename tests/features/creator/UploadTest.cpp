/*
 * Follows uploads from the album to the merged file on the demo server, and breaks them on the
 * way: cut or held requests, error pages, a full disk, damaged files, cancels and restarts. An
 * upload sends a file check, then a check and a post for each chunk, then a merge, all to one
 * address, so a fault is placed by its position in that row. Most journeys end by comparing the
 * server's bytes with the source, or by looking at which working files are left. The last tests
 * call the request builder and the task record directly, without an app.
 */
#include "Creating.h"

#include "features/creator/import/QVX_UpSelectController.h"
#include "features/creator/import/VideoImport.h"
#include "features/creator/works/QVX_MyWorkController.h"
#include "features/feed/pager/QVX_AcountVideoPlayController.h"
#include "service/api/BlankApi.h"

#include <QCryptographicHash>

#include <csignal>
#include <sys/resource.h>

namespace fenniq::test {
namespace {

using demo::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives lower-case hex, the form in which hashes appear in chunk file names and in the merge
// request.
QString md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

/// While it lives, no file can grow beyond a megabyte.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit is lowered. The hard one keeps its value, since an ordinary process
        // could not raise it again afterwards.
        const rlimit limit{1 << 20, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        // The limit goes back before the signal's handler, so no write can meet the low limit
        // while the signal is no longer ignored.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    // By default a write past the limit raises SIGXFSZ, which ends the process; ignored, the write
    // just fails with an error that the app can handle. Member initialisers run before the
    // constructor's body, so this is in place before the limit drops.
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

using Upload = Creating;

TEST_F(Upload, GoesFromTheAlbumToAWorkThatPlays)
{
    const QByteArray bytes = clip(kThreeChunks);
    const QString path = own("晨 a&b.final.mp4", bytes);
    QImage cover(300, 200, QImage::Format_RGB32);
    cover.fill(Qt::darkCyan);
    ASSERT_TRUE(cover.save(app.services().platform.folders.pictures + "/cover.png"));
    service.world()->me().creatorLevel = 2;
    // The level was changed on the server only; the app learns of it through this refresh, and the
    // quota of 8 depends on it.
    app.services().session.refreshUserInfo();

    app.tap("creatorButton");
    app.tap("guidedUpload");
    ASSERT_SOON(app.shows("今日上传视频0/8") && app.shows("LV2"));
    app.screenshot("selection-empty");
    app.tap("importVideo");
    app.tap("相册");
    ASSERT_SOON(app.item("albumEntry")->property("hasFrame").toBool());
    app.screenshot("album-frames");
    app.tap("晨 a&b.final.mp4");
    app.tap("importedVideo");
    EXPECT_TRUE(app.shows("文件大小10M"));
    app.screenshot("selection");
    app.tap("上传");

    app.type("titleField", kTitle);
    app.type("priceField", "40");
    app.tap("大海");
    app.tap("山野");
    app.screenshot("form");
    app.tap("上传封面");
    app.tap("cover.png");
    ASSERT_SOON(service.count("/uploader.php") == 1 && !app.showsHud());
    app.tap("我已阅读并同意");
    // Lets the file check, the first chunk's check and post, and the second check pass, then holds
    // the second post. The progress stands still at one chunk of 5.0M long enough to be looked at.
    strikeAfter(4, Fault::hold());
    app.tap("上传");
    ASSERT_SOON(app.shows("5.0M/10.0M") && service.count(kUploads) == 5);
    app.screenshot("uploading");
    // The record of the running task must be closed to the group and to others, so neither read
    // bit may be set.
    EXPECT_EQ(QFile::permissions(documents("task.archiver")) & (QFile::ReadGroup | QFile::ReadOther), 0);
    service.faults().release();
    ASSERT_SOON(app.toasted(kSuccess) && workingFiles().isEmpty());
    // The selection page beneath counts the upload.
    ASSERT_SOON(app.navigator().find<QVX_UpSelectController>()->quotaText() == "今日上传视频1/8");

    EXPECT_TRUE(mergedBytes() == bytes);
    // The upload works on copies; the video in the album must come through unchanged.
    EXPECT_TRUE(readFile(path) == bytes);
    const QJsonObject created = service.requests(kCreate).first().parameters;
    const auto tags = service.world()->tags;
    // The ids follow the order of the taps, not that of the list.
    EXPECT_EQ(created["tags"], QString("%1,%2").arg(tags[2].id).arg(tags[0].id));
    EXPECT_EQ(created["coins"], 40);
    EXPECT_TRUE(created["cover"].toString().contains("/uploaded/"));
    const QJsonObject merge = service.requests(kUploads).last().parameters;
    // The merge names the file by the hash of its first 10 MiB. The clip is one byte longer, so a
    // hash of the whole file would differ.
    EXPECT_EQ(merge["md5"], md5(bytes.first(10 << 20)));
    // Only the last dot separates the type. The inner one is dropped, the space and the first
    // character are percent-encoded, and the & stays as it is.
    EXPECT_EQ(merge["fileoldname"], "%E6%99%A8%20a&bfinal");
    EXPECT_EQ(merge["ext"], "mp4");
    EXPECT_EQ(merge["tmplname"], "示例模板 720p");

    app.tap("上架");
    ASSERT_SOON(app.shows("上架1") && app.shows("40金币"));
    app.screenshot("works-on-shelf");
    app.tap(kTitle);
    ASSERT_SOON(app.top<QVX_AcountVideoPlayController>());
    const QVX_PlayerView *player = app.top<QVX_AcountVideoPlayController>()->pager()->player();
    ASSERT_SOON(player->address().contains(md5(bytes)) && player->playedValue() > 0);
}

/// The requests of an upload in three chunks, after the file check.
enum Step { FirstCheck = 1, FirstChunk, SecondCheck, SecondChunk, LastCheck, LastChunk, Merge };
enum class Mishap { Cut, ErrorStatus, Killed };

class Interrupted : public Creating, public testing::WithParamInterface<std::tuple<Step, Mishap>> {};

TEST_P(Interrupted, ItResumesInTheNextRunAndSendsNoStoredChunkAgain)
{
    const auto [step, mishap] = GetParam();
    // From 1 on, checks and posts take turns, so the even steps are the chunks.
    const bool isChunk = step % 2 == 0;
    // The error page says what would otherwise be good news.
    const Fault errorPage = Fault::reply({.status = 502, .body = isChunk ? "ok" : R"({"ifExist":1})"});
    // The file check is request 0, so letting `step` requests pass strikes the one that the step
    // names. A held request stands for a kill: the app gets no answer before it quits.
    strikeAfter(step, mishap == Mishap::Cut      ? Fault::cutOff()
                      : mishap == Mishap::Killed ? Fault::hold()
                                                 : errorPage);
    const QByteArray bytes = clip(kThreeChunks);
    submit(own("a.mp4", bytes));

    // A killed run can't report that it stopped, so only the count is awaited there.
    ASSERT_SOON(service.count(kUploads) == step + 1 && (mishap == Mishap::Killed || app.shows(kStopped)));
    app.quit();
    // Whatever is still queued or held would otherwise hit the second run.
    service.faults().clear();
    EXPECT_FALSE(app.toasted(kSuccess));

    app.start();
    EXPECT_EQ(service.count(kUploads), step + 1) << "nothing is sent until my works opens";
    app.navigator().push(route::MyWorks{});
    ASSERT_SOON(app.toasted(kSuccess) && workingFiles().isEmpty());
    EXPECT_TRUE(mergedBytes() == bytes);

    QList<int> expected{0, 1, 2};
    // A chunk that was cut off or held had reached the server and isn't posted again; one met by
    // an error page is. For step 2 the row becomes 0, 0, 1, 2, and for step 6 it becomes 0, 1, 2,
    // 2.
    if (isChunk && mishap == Mishap::ErrorStatus) // That one was never stored.
        expected.insert(step / 2, step / 2 - 1);
    EXPECT_EQ(postedChunks(), expected);
}

std::string nameOf(const testing::TestParamInfo<Interrupted::ParamType> &info)
{
    // In the order of the Mishap values, which index it. The names must be unique and made of
    // letters and digits, such as CutAtRequest1.
    const std::string mishaps[] = {"Cut", "ErrorStatus", "Killed"};
    return mishaps[int(std::get<Mishap>(info.param))] + "AtRequest"
           + std::to_string(std::get<Step>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Upload, Interrupted,
                         testing::Combine(testing::Values(FirstCheck, FirstChunk, SecondCheck, LastChunk,
                                                          Merge),
                                          testing::Values(Mishap::Cut, Mishap::ErrorStatus, Mishap::Killed)),
                         nameOf);

TEST_F(Upload, DamagedFilesNeverEndInSuccess)
{
    // A line break after the "ok" is enough for the answer not to count as a confirmation, so the
    // upload stops with its chunk still on disk.
    strikeAfter(FirstChunk, Fault::body("ok\n"));
    submit(own("a.mp4", clip()));
    ASSERT_SOON(app.shows(kStopped));
    app.screenshot("uploading-stopped");

    const QString chunk = documents("KUploadFenPian/" + md5(clip()) + "-0.ceb");
    // Shortens the stored chunk between two runs. The next run must notice and report the loss,
    // not send the 100 bytes: the list of posts keeps its single entry.
    ASSERT_TRUE(QFile::resize(chunk, 100));
    app.start();
    app.navigator().push(route::MyWorks{});
    ASSERT_SOON(app.shows(kLost) && app.shows(kTitle));
    EXPECT_THAT(postedChunks(), ElementsAre(0));

    // Now the record itself is cut. Nothing can be resumed from it, so the task disappears and its
    // files are cleared away.
    ASSERT_TRUE(QFile::resize(documents("task.archiver"), 100));
    app.start();
    app.navigator().push(route::MyWorks{});
    ASSERT_SOON(app.shows("没有正在上传的视频") && workingFiles().isEmpty());
    EXPECT_FALSE(app.toasted(kSuccess));
}

// The server forgets a chunk that it had confirmed, whose file went with the confirmation: the upload can't
// go on, and says so, and its cancel frees the space.
TEST_F(Upload, AChunkTheServerNoLongerHasEndsInACancelThatFreesTheSpace)
{
    // One less than the second chunk is its check. Holding it means that the first chunk was
    // confirmed, while the second was never sent.
    strikeAfter(SecondChunk - 1, Fault::hold());
    submit(own("a.mp4", clip(kThreeChunks)));
    ASSERT_SOON(service.count(kUploads) == SecondChunk);
    app.quit();
    service.faults().clear();

    // The first request of the new run is told that its chunk is not there.
    service.faults().once(kUploads, Fault::reply({.body = R"({"ifExist":0})"}));
    app.start();
    app.navigator().push(route::MyWorks{});
    ASSERT_SOON(app.shows(kLost) && app.shows(kTitle));
    app.screenshot("uploading-lost");
    EXPECT_FALSE(app.shows(kStopped));
    EXPECT_THAT(postedChunks(), ElementsAre(0));
    EXPECT_FALSE(workingFiles().isEmpty());

    app.tap("取消");
    ASSERT_SOON(app.toasted("已取消") && workingFiles().isEmpty());
    ASSERT_SOON(app.shows("没有正在上传的视频"));
}

TEST_F(Upload, AFullDiskLosesNothing)
{
    const QByteArray bytes = clip(kThreeChunks);
    const QString path = own("a.mp4", bytes);
    {
        // The inner block ends the shortage before the checks, so what follows has room again. The
        // import of about 10M breaks off at 1M and must leave no partial copy.
        const FullDisk full;
        import(path);
    }
    EXPECT_TRUE(app.toasted("视频导入失败，请检查存储空间", ToastKind::Error));
    EXPECT_FALSE(app.shows("importedVideo"));
    EXPECT_THAT(workingFiles(), IsEmpty());

    openForm(path);
    fillForm();
    {
        // This time the import is done and the splitting into chunks fails. The imported copy has
        // to survive, as the next submit relies on it.
        const FullDisk full;
        app.tap("上传");
        ASSERT_SOON(app.toasted("视频处理失败，请检查存储空间", ToastKind::Error));
    }
    EXPECT_EQ(workingFiles().size(), 1) << "only the imported copy";

    app.tap("back");
    app.tap("上传");
    ASSERT_SOON(app.toasted(kSuccess));
    EXPECT_TRUE(mergedBytes() == bytes && readFile(path) == bytes);
}

TEST_F(Upload, ASecondSubmitLeavesItRunningAndACancelOutlivesItsPage)
{
    strikeAfter(SecondCheck, Fault::hold());
    submit(own("a.mp4", clip(kThreeChunks)));
    ASSERT_SOON(service.count(kUploads) == SecondCheck + 1);
    app.tap("back");
    app.tap("上传");
    ASSERT_SOON(app.top<QVX_MyWorkController>() && app.shows("5.0M/10.0M"));

    // A null in place of the expected data is no confirmed deletion, so the upload stays listed.
    service.faults().once(kDelete, Fault::data(QJsonValue::Null));
    app.tap("取消");
    ASSERT_SOON(service.count(kDelete) == 1 && !app.showsHud());
    EXPECT_TRUE(app.shows("5.0M/10.0M"));

    service.faults().once(kDelete, Fault::hold());
    app.tap("取消");
    // A QPointer turns null when its page is destroyed. Waiting for that before the answer is
    // released proves that the cancel finishes without the page that began it.
    const QPointer page = app.top<QVX_MyWorkController>();
    app.tap("back");
    ASSERT_SOON(!page && service.count(kDelete) == 2);
    service.faults().release(kDelete);
    ASSERT_SOON(app.toasted("已取消") && workingFiles().isEmpty());

    app.tap("上传");
    ASSERT_SOON(app.toasted("该视频已提交过，请重新选择视频"));
    EXPECT_EQ(service.count(kCreate), 1);
    app.tap("back");
    ASSERT_SOON(app.top<QVX_UpSelectController>() && !app.shows("importedVideo"));
}

TEST_F(Upload, ALateCancelIsReportedAndSparesTheNextUpload)
{
    strikeAfter(FirstCheck, Fault::cutOff());
    submit(own("a.mp4", clip()));
    ASSERT_SOON(app.shows(kStopped));
    service.faults().once(kDelete, Fault::hold());
    app.tap("取消");
    ASSERT_SOON(service.count(kDelete) == 1);

    const QByteArray next = clip(0, 3);
    strikeAfter(FirstCheck, Fault::hold());
    submit(own("b.mp4", next));
    // Two requests of the first upload and two of the second, whose chunk check is now held. The
    // cancel's answer thus arrives while the other video is under way.
    ASSERT_SOON(service.count(kUploads) == 4);
    // Releases the deletion alone; the upload must stay held, so that the cancel is seen to end
    // first.
    service.faults().release(kDelete);
    ASSERT_SOON(app.toasted("已取消"));

    service.faults().release();
    ASSERT_SOON(app.toasted(kSuccess));
    EXPECT_TRUE(mergedBytes() == next);
}

TEST_F(Upload, SubmittingAStoredUploadAgainResumesIt)
{
    const QByteArray bytes = clip(kThreeChunks);
    const QString path = own("a.mp4", bytes);
    strikeAfter(SecondCheck, Fault::cutOff());
    submit(path);
    ASSERT_SOON(app.shows(kStopped));

    app.start();
    submit(path);
    ASSERT_SOON(app.toasted(kSuccess));
    // The second submit finds the stored task and goes on with it, without registering the video
    // again.
    EXPECT_EQ(service.count(kCreate), 1);
    EXPECT_TRUE(mergedBytes() == bytes);
}

TEST(ChunkRequest, TheBoundaryChangesOnlyWhenTheContentHoldsIt)
{
    const Request plain = BlankApi::postChunk({.type = "video/mp4"}, "bytes");
    EXPECT_EQ(plain.contentType, "multipart/form-data; boundary=BOUNDARY");
    EXPECT_TRUE(
        plain.bytes.endsWith("name=\"filename\"; filename=\"tmp.mp4\"\r\nContent-Type: video/mp4 \r\n\r\n"
                             "bytes\r\n--BOUNDARY--\r\n"));
    // Content that holds the usual closing line would end the body early, so another boundary has
    // to be chosen.
    EXPECT_FALSE(BlankApi::postChunk({}, "a\r\n--BOUNDARY--\r\n").contentType.contains("BOUNDARY"));
}

TEST(ChunkRequest, AFileNameCannotAddAHeader)
{
    // All that follows the last dot becomes the type. Its line break and quotes are
    // percent-encoded, so they can't start a new header line when the type is put into a request.
    const videoInfo video = describeVideo("/album/a.mp4\r\nX: \"y\"", {});
    EXPECT_EQ(video.name, "a");
    EXPECT_EQ(video.type, "mp4%0D%0AX:%20%22y%22");
}

TEST(TaskRecord, OnlyOneThatAddsUpInsideTheChunkFolderIsRead)
{
    const UploadNeedModel video{.userId = "secret", .size = "15", .title = "标题"};
    // A sound record: two paths, two sizes whose sum 10 + 5 matches the video's 15, and an index
    // below 2. The user's id is left out of the bytes.
    const QByteArray sound = taskRecordBytes(
        {.video = video, .urls = {"/chunks/h-0.ceb", "/chunks/h-1.ceb"}, .sizeArr = {10, 5}, .chunkInd = 1});
    EXPECT_FALSE(sound.contains("secret"));
    const auto record = readTaskRecord(sound, "/chunks");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->chunkInd, 1);
    EXPECT_EQ(record->video.title, "标题");

    // Each pair spoils one rule in a fresh copy: paths that leave the folder or merely begin like
    // it, a missing path, an index or a chunk count that doesn't fit, and sizes that add up to 14.
    // The pair 20 and -5 does make 15, so the sum alone isn't enough and each size has to be
    // looked at too.
    for (const auto &[good, bad] : {std::pair{"/chunks/h-1", "/chunks/../h-1"},
                                    {"/chunks/h-1", "/chunks2/h-1"},
                                    {"/chunks/h-1.ceb", "/chunks/.."},
                                    {",\"/chunks/h-1.ceb\"", ""},
                                    {"\"chunkInd\":1", "\"chunkInd\":2"},
                                    {"\"chunkInd\":1", "\"chunkInd\":-1"},
                                    {"\"chunks\":2", "\"chunks\":3"},
                                    {"[10,5]", "[10,4]"},
                                    {"[10,5]", "[20,-5]"}})
        EXPECT_FALSE(readTaskRecord(QByteArray(sound).replace(good, bad), "/chunks")) << bad;
}

} // namespace
} // namespace fenniq::test
