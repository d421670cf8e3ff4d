#include "core/LoadingQuiet.h"

#include "support/Wait.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>
#include <thread>

namespace fenniq {
namespace {

TEST(LoadingQuiet, WorkWaitsForTheLoadAndThenRunsOnItsContextsThread)
{
    LoadingQuiet &quiet = LoadingQuiet::instance();
    const QObject context;
    QThread *ranOn = nullptr;
    quiet.begin(test::kPatience);
    quiet.afterwards(&context, [&] { ranOn = QThread::currentThread(); });
    QCoreApplication::processEvents();
    EXPECT_FALSE(ranOn);

    std::thread([&] { quiet.end(); }).join();
    ASSERT_SOON(ranOn);
    EXPECT_EQ(ranOn, context.thread());

    bool atOnce = false;
    quiet.afterwards(&context, [&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

TEST(LoadingQuiet, WorkForAContextThatIsGoneNeverRuns)
{
    LoadingQuiet &quiet = LoadingQuiet::instance();
    bool ran = false;
    bool other = false;
    const QObject staying;
    quiet.begin(test::kPatience);
    {
        const QObject leaving;
        quiet.afterwards(&leaving, [&] { ran = true; });
    }
    quiet.afterwards(&staying, [&] { other = true; });
    quiet.end();
    ASSERT_SOON(other);
    EXPECT_FALSE(ran);
}

TEST(LoadingQuiet, ALoadThatTakesLongHoldsWorkBackNoLongerThanTheLongest)
{
    LoadingQuiet &quiet = LoadingQuiet::instance();
    const QObject context;
    QElapsedTimer clock;
    clock.start();
    std::optional<qint64> ranAfter;
    quiet.begin();
    quiet.afterwards(&context, [&] { ranAfter = clock.elapsed(); });
    ASSERT_SOON(ranAfter);
    // A coarse timer may fire up to a twentieth early.
    EXPECT_GE(*ranAfter, LoadingQuiet::kLongest.count() * 19 / 20);

    bool atOnce = false;
    quiet.afterwards(&context, [&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
    quiet.end();
}

} // namespace
} // namespace fenniq
