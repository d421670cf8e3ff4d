#include "Bench.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

using namespace std::chrono_literals;

namespace fenniq::bench {

void report(const QList<double> &values)
{
    for (const double value : values)
        std::printf("%f ", value);
    std::puts("");
    std::fflush(stdout);
    std::_Exit(0);
}

ProbeResult runProbe(const QString &name, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), QStringList{"--probe", name} + arguments);
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(600'000))
            throw std::runtime_error("the probe " + name.toStdString() + " ended without a report");
    }
    ProbeResult result{millisecondsOf(timer)};
    for (const QString &value : QString(process.readLine()).trimmed().split(' ', Qt::SkipEmptyParts))
        result.values.append(value.toDouble());
    process.waitForFinished();
    return result;
}

void runUntil(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(1min);
    QTimer wakeUp;
    wakeUp.start(50ms);
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error("what was to be measured never happened");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

double millisecondsOf(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double residentMegabytes()
{
    QFile status("/proc/self/statm");
    status.open(QIODevice::ReadOnly);
    return status.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double percentile(QList<double> samples, double share)
{
    std::ranges::sort(samples);
    return samples.at(qRound(share * double(samples.size() - 1)));
}

double median(const QList<double> &samples)
{
    return percentile(samples, 0.5);
}

std::pair<double, double> compare(int rounds, const std::function<double()> &measured,
                                  const std::function<double()> &reference)
{
    QList<double> ours;
    QList<double> theirs;
    for (int round = 0; round < rounds; ++round) {
        ours.append(measured());
        theirs.append(reference());
    }
    return {median(ours), median(theirs)};
}

} // namespace fenniq::bench
