#include "Bench.h"

#include "app/AppDelegate.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

using namespace std::chrono_literals;

namespace fenniq::bench {

int runProgram(int argc, char **argv, const std::function<void(const QStringList &arguments)> &body)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    AppDelegate::prepareProcess();
    const QGuiApplication application(argc, argv);
    AppDelegate::chooseRenderer();
    std::setlocale(LC_NUMERIC, "C");
    try {
        body(QGuiApplication::arguments().mid(1));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n",
                     qUtf8Printable(QFileInfo(QGuiApplication::applicationFilePath()).fileName()),
                     error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

void runProbeNamed(const QStringList &arguments)
{
    const auto &probes = Probe::all();
    const auto probe = probes.find(arguments.value(0));
    if (probe == probes.end())
        throw std::runtime_error("no probe is called \"" + arguments.value(0).toStdString() + '"');
    probe->second(arguments.mid(1));
}

void report(const QList<double> &values)
{
    for (const double value : values)
        std::printf("%f ", value);
    std::puts("");
    std::fflush(stdout);
    std::_Exit(0);
}

namespace {

ProbeResult run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(600'000))
            throw std::runtime_error(QFileInfo(program).fileName().toStdString() + ' '
                                     + arguments.join(' ').toStdString() + " ended without a report");
    }
    ProbeResult result{millisecondsOf(timer)};
    for (const QString &value : QString(process.readLine()).trimmed().split(' ', Qt::SkipEmptyParts))
        result.values.append(value.toDouble());
    process.waitForFinished();
    return result;
}

} // namespace

ProbeResult runProbe(const QString &name, const QStringList &arguments)
{
    return run(QCoreApplication::applicationFilePath(), QStringList{"--probe", name} + arguments,
               QProcessEnvironment::systemEnvironment());
}

ProbeResult runAppProbe(const QString &name, const QStringList &arguments)
{
    return run(QCoreApplication::applicationDirPath() + "/fenniq-bench-app", QStringList{name} + arguments,
               QProcessEnvironment::systemEnvironment());
}

ProbeResult runReference(const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The software renderer is chosen as a backend, which the graphics API that Qt Quick reports doesn't
    // show.
    if (QQuickWindow::sceneGraphBackend() == "software")
        environment.insert("QT_QUICK_BACKEND", "software");
    return run(QCoreApplication::applicationDirPath() + '/' + program, arguments, environment);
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

void runFor(std::chrono::milliseconds time)
{
    bool over = false;
    QTimer::singleShot(time, Qt::PreciseTimer, [&] { over = true; });
    runUntil([&] { return over; });
}

void runUntilDrawn(QQuickWindow &window, const std::function<bool()> &isShown)
{
    bool due = false;
    bool drawn = false;
    const QObject listener;
    QObject::connect(&window, &QQuickWindow::afterAnimating, &listener, [&] { due = isShown(); });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &listener, [&] { drawn = drawn || due; });
    runUntil([&] { return drawn; });
}

double millisecondsOf(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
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
