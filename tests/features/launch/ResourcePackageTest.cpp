/*
 * Tests the archive reader on its own, the resource package within whole launches, and the
 * download alone against a service that sends too slowly. zipOf() builds the archives, harmless
 * and harmful, that are unpacked directly or served in place of the real package.
 */
#include "features/launch/ResourcePackage.h"
#include "features/launch/LaunchJourney.h"
#include "features/launch/Unzip.h"
#include "platform/Folders.h"

#include <QElapsedTimer>

#include <sys/stat.h>
#include <zip.h>

namespace fenniq::test {
namespace {

using Resources = LaunchJourney;

// As it stands, an entry is a regular file holding "content". With S_IFLNK as its type, the
// content is the link's target.
struct Entry {
    QByteArray name;
    QByteArray content = "content";
    mode_t type = S_IFREG;
};

QByteArray zipOf(const QList<Entry> &entries)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("archive.zip");
    zip_t *archive = zip_open(qPrintable(path), ZIP_CREATE, nullptr);
    for (const Entry &entry : entries) {
        // The last argument leaves the buffer with the caller. libzip reads it only in
        // zip_close(), so the entries have to live until then.
        zip_source_t *source = zip_source_buffer(archive, entry.content.constData(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.constData(), source, 0);
        // Unix modes sit in the upper 16 bits of the attributes, which is where a symbolic link is
        // told from a file.
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (entry.type | 0644) << 16);
    }
    zip_close(archive);
    return readFile(path).value();
}

TEST(Unzip, RefusesWhatIsDamagedTooLargeOrLeadsOutside)
{
    const QTemporaryDir outside;
    const QString folder = outside.filePath("inside");
    // Two entries of 60 bytes each fit, but their sum of 120 is over the limit; three small
    // entries break the other limit.
    const UnzipLimits limits{.bytes = 100, .entries = 2};
    // Two dots inside a name don't lead to the parent folder, so this one has to be accepted.
    EXPECT_TRUE(unzip(zipOf({{"ui/a..b.png"}}), folder, limits));
    EXPECT_EQ(readFile(folder + "/ui/a..b.png"), "content");

    // "CONTENT" is as long as what it replaces, so the archive's structure stays intact and just
    // the checksum disagrees. Cutting off 10 bytes damages the record at the archive's end,
    // without which its directory can't be found.
    const QByteArray refused[] = {
        zipOf({{"../escaped"}}),
        zipOf({{"ui/../../escaped"}}),
        zipOf({{outside.filePath("escaped").toUtf8()}}),
        zipOf({{"link", "..", S_IFLNK}}),
        zipOf({{"a", QByteArray(60, 0)}, {"b", QByteArray(60, 0)}}),
        zipOf({{"a"}, {"b"}, {"c"}}),
        zipOf({{"a"}}).replace("content", "CONTENT"),
        zipOf({{"a"}}).chopped(10),
    };
    for (const QByteArray &archive : refused)
        EXPECT_FALSE(unzip(archive, folder, limits)) << "case " << &archive - refused;
    EXPECT_FALSE(QFile::exists(outside.filePath("escaped")));
}

TEST_F(Resources, AreFetchedAgainOnlyWhenTheirVersionDiffers)
{
    app.start();
    const QString versionFile = app.services().platform.folders.launchResources() + "/ver.txt";
    ASSERT_TRUE(writeFile(versionFile, "1.0.4\n"));
    app.start();
    EXPECT_EQ(service.count(kPackage), 2);

    // A version file that is gone doesn't count as a different version, so the number of downloads
    // stays at 2.
    ASSERT_TRUE(QFile::remove(versionFile));
    app.start();
    EXPECT_EQ(service.count(kPackage), 2);
}

TEST_F(Resources, ThatFailLeaveNothingBehindAndAreTriedAtTheNextLaunch)
{
    const QString notDownloaded = "资源下载失败，请重新打开APP.";
    const QString notUnzipped = "资源解压失败，请重新打开APP.";
    // An archive that can be read but lacks what the app expects counts as failed unpacking. The
    // last one has ui/shouyex.png, yet is refused for the entry that leads outside.
    const std::pair<Fault, QString> cases[] = {
        {Fault::status(404), notDownloaded},
        {Fault::cutOff(), notDownloaded},
        {Fault::body(zipOf({{"ui/other.png"}})), notUnzipped},
        {Fault::body(zipOf({{"ui/shouyex.png"}, {"../escaped"}})), notUnzipped},
    };
    for (const auto &[fault, text] : cases) {
        service.faults().once(kPackage, fault);
        expectLaunchToFail(text);
        EXPECT_FALSE(app.shows("packageProgress"));
        EXPECT_TRUE(QDir(app.services().platform.folders.documents() + "/RoP").isEmpty());
    }
    // With no address to load from, the launch reports the same failure as for a broken download.
    const QJsonValue address = service.world()->sys.take("version_zip_url");
    expectLaunchToFail(notDownloaded);

    service.world()->sys["version_zip_url"] = address;
    // The same profile gets through once the address is back, so the failures before have left
    // nothing that blocks a later launch.
    app.start();
}

TEST(ResourcePackage, ThatTricklesFailsOnceItHasBroughtTooLittleForItsStallTime)
{
    using namespace std::chrono_literals;
    demo::DemoService service;
    const QString address = service.world()->sys.value("version_zip_url").toString();
    const QTemporaryDir profile;
    ResourcePackage package(Folders::inProfile(profile.path()));
    // At a byte every 20 ms this time brings about 50 bytes, far below the hundredth of the
    // package checked at the end.
    constexpr auto kStallTime = 1s;
    package.setStallTime(kStallTime);
    std::optional<QString> failure;
    QObject::connect(&package, &ResourcePackage::failed, [&](const QString &text) { failure = text; });
    qreal share = 0;
    QObject::connect(&package, &ResourcePackage::progressed, [&](qreal progressed) { share = progressed; });

    // A byte now and then: never silent for as long as the time-out without progress.
    service.faults().always(kPackage, Fault::trickle(20ms));
    QElapsedTimer waited;
    waited.start();
    package.downloadLaunchPackage(address);
    ASSERT_TRUE(waitUntil([&] { return failure.has_value(); }, 10s));
    EXPECT_GE(waited.elapsed(), std::chrono::milliseconds(kStallTime).count());
    EXPECT_EQ(failure, "资源下载失败，请重新打开APP.");
    EXPECT_LT(share, 0.01);
    EXPECT_FALSE(package.isComplete());
}

} // namespace
} // namespace fenniq::test
