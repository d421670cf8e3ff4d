/*
 * Runs the client against a demo service that answers with too much, too slowly or with data that
 * inflates, and starts it again over the leftovers of a killed run. A fault is set before the
 * `app.start()` that has to meet it. The tests then wait until the feed has been asked for and the
 * sender is idle, because an idle sender alone could also mean that nothing was sent yet.
 */
#include "core/Files.h"
#include "support/journey/Journey.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <unistd.h>

namespace fenniq::test {
namespace {

using namespace std::chrono_literals;
using demo::Fault;

const QString kFeed = "/app/api/video/home";

/// The resident memory of this process, client and demo service together, in bytes.
qint64 residentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field counts resident pages: 25600 pages of 4096 bytes make 104857600 bytes. A
    // failed read gives 0.
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

/// The most resident memory seen while it lives.
class PeakMemory {
public:
    PeakMemory()
    {
        // Samples come only while the event loop runs, so a rise and fall within one blocking call
        // goes unseen.
        m_clock.callOnTimeout([this] { m_peak = std::max(m_peak, residentBytes()); });
        m_clock.start(5ms);
    }
    // Takes one more reading, so the result is never below what is in use at the call.
    qint64 peak() const { return std::max(m_peak, residentBytes()); }

private:
    QTimer m_clock;
    qint64 m_peak = residentBytes();
};

using HostileService = Journey;

TEST_F(HostileService, AGigabyteAnswerIsRefusedWhileItArrivesWithoutTheMemoryToHoldIt)
{
    // An ordinary start comes first, so that `usual` already includes what the client needs
    // without the fault.
    app.start();
    ASSERT_SOON(app.services().sender.isIdle());
    app.settle();
    const qint64 usual = residentBytes();

    service.faults().always(kFeed, Fault::oversized(qint64(1) << 30));
    const PeakMemory memory;
    app.start();
    ASSERT_SOON(service.count(kFeed) > 0 && app.services().sender.isIdle());
    app.screenshot("oversized-feed");
    // The allowance is 104857600 bytes, about a tenth of the answer's 1073741824, so holding the
    // whole answer would exceed it by far.
    EXPECT_LT(memory.peak() - usual, 100 << 20) << "usual " << usual << ", peak " << memory.peak();
    RecordProperty("usualMB", int(usual >> 20));
    RecordProperty("peakMB", int(memory.peak() >> 20));
}

TEST_F(HostileService, AGzipAnswerThatInflatesPastItsLimitIsCutAtOnce)
{
    app.start();
    // The first start may have asked for the feed already; only a count above this one proves a
    // request made under the fault.
    const qsizetype feeds = service.count(kFeed);
    service.faults().always(kFeed, Fault::inflating());
    service.faults().always("/pictures/inflating.jpg", Fault::inflating());
    QElapsedTimer waited;
    waited.start();
    app.start();
    // Stays empty until the callback runs, which tells a picture that never came from one that
    // came as null.
    std::optional<bool> isNull;
    const PictureTicket ticket = app.services().pictures.load(
        RemotePicture{service.url(demo::Host::Pictures, "/pictures/inflating.jpg")}, {},
        [&](const DecodedPicture &picture) { isNull = picture.isNull(); });
    // Each used to be held to its time-out: a minute on the feed, half a minute on a picture.
    EXPECT_TRUE(waitUntil([&] { return isNull.has_value(); }, 10s));
    EXPECT_TRUE(isNull.value_or(false));
    ASSERT_TRUE(
        waitUntil([&] { return service.count(kFeed) > feeds && app.services().sender.isIdle(); }, 10s));
    app.settle();
    app.screenshot("inflating-feed");
    RecordProperty("msToBoth", int(waited.elapsed()));
}

TEST_F(HostileService, ATrickleFailsAtItsDeadline)
{
    constexpr auto deadline = 3s;
    app.longestDeadline = deadline;
    service.faults().always(kFeed, Fault::trickle(2s));
    QElapsedTimer waited;
    waited.start();
    app.start();
    // A byte every 2 s never trips the time-out without progress.
    ASSERT_TRUE(
        waitUntil([&] { return service.count(kFeed) > 0 && app.services().sender.isIdle(); }, 3 * deadline));
    // The wait above allows 9 s; the lower bound of 3000 ms rules out a request that failed early
    // for some other reason.
    EXPECT_GE(waited.elapsed(), std::chrono::milliseconds(deadline).count());
    app.screenshot("trickled-feed");
    RecordProperty("msToFailure", int(waited.elapsed()));
}

TEST_F(HostileService, ALaunchAfterAKillLeavesNoTemporaryCopy)
{
    app.start();
    const QString account = app.userCode();
    app.quit();

    // What a kill leaves when it strikes between a copy's writing and its renaming.
    const QDir home(Folders::inProfile(app.profile()).home);
    // The file has to survive quitting, as it is the source of the leftovers copied below.
    ASSERT_TRUE(home.exists("secrets.json"));
    const QStringList leftovers = {home.filePath("secrets.json.Ab12Cd"),
                                   home.filePath("defaults.json.x9Y8z7"),
                                   home.filePath("Documents/task.archiver.Qw3Er4")};
    // `QFile::copy` creates no directories, so the one for the third leftover must exist first.
    ASSERT_TRUE(QDir().mkpath(home.filePath("Documents")));
    for (const QString &leftover : leftovers)
        ASSERT_TRUE(QFile::copy(home.filePath("secrets.json"), leftover));
    // Near misses that must stay: a known file name with a different ending, and a similar ending
    // on an unknown name.
    const QStringList kept = {home.filePath("secrets.json.bak"), home.filePath("notes.Ab12Cd")};
    for (const QString &other : kept)
        ASSERT_TRUE(writeFile(other, "mine"));

    app.start();
    for (const QString &leftover : leftovers)
        EXPECT_FALSE(QFile::exists(leftover)) << leftover.toStdString();
    for (const QString &other : kept)
        EXPECT_TRUE(QFile::exists(other)) << other.toStdString();
    // The same account as before shows that the clean-up did not cost the client its own data.
    EXPECT_EQ(app.userCode(), account);
}

} // namespace
} // namespace fenniq::test
