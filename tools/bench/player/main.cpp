// fenniq-bench-player launch ADDRESS | playing ADDRESS SECONDS | switch FROM TO
//                     | swiping ADDRESS SECONDS SWIPES PAUSE NEXT...
//
// The reference for the player's figures: a Qt Quick window that plays through libmpv and does nothing else.
// "launch" ends at the first frame of ADDRESS. "playing" waits a second more, plays SECONDS, and then prints
// its resident memory in MB, the share of a core that it used in those seconds, and its renderer as a
// QSGRendererInterface::GraphicsApi. "switch" plays FROM, and prints the milliseconds from asking for TO to
// its first frame on screen. "swiping" plays ADDRESS as "playing" does, then switches SWIPES times, going
// round the NEXT addresses, each time until the first frame is on screen and PAUSE seconds more; it prints
// its resident memory in MB before the first switch, and after the last once that video has played as long
// as the first had.

#include "BarePlayer.h"
#include "Process.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <clocale>
#include <cstdio>

using namespace fenniq::bench;

namespace {

[[noreturn]] void report(const QList<double> &values)
{
    for (const double value : values)
        std::printf("%f ", value);
    std::puts("");
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: fenniq-bench-player launch ADDRESS | playing ADDRESS SECONDS | switch FROM TO"
                   " | swiping ADDRESS SECONDS SWIPES PAUSE NEXT...\n",
                   stderr);
        return EXIT_FAILURE;
    }
    const QString &mode = arguments[1];

    QQuickWindow window;
    window.resize(390, 844);
    BarePlayer player(window);
    window.show();

    // A video whose first frame never comes ends the program, which the bench then reports.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.setInterval(60'000);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        std::fputs("fenniq-bench-player: no frame within a minute\n", stderr);
        std::_Exit(EXIT_FAILURE);
    });

    // Runs until a frame of the newest video has been drawn.
    const auto playUntilDrawn = [&](const QString &address) {
        watchdog.start();
        player.play(address);
        bool due = false;
        bool drawn = false;
        const QObject listener;
        QObject::connect(&window, &QQuickWindow::afterAnimating, &listener,
                         [&] { due = player.hasPicture(); });
        QObject::connect(&window, &QQuickWindow::frameSwapped, &listener, [&] { drawn = drawn || due; });
        while (!drawn)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        watchdog.stop();
    };
    const auto wait = [](double seconds) {
        QEventLoop loop;
        QTimer::singleShot(qRound(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    };
    playUntilDrawn(arguments[2]);
    if (mode == "playing") {
        const double seconds = arguments.value(3).toDouble();
        wait(1);
        const double start = processorSeconds();
        wait(seconds);
        report({residentMegabytes(), (processorSeconds() - start) / seconds,
                double(window.rendererInterface()->graphicsApi())});
    } else if (mode == "swiping" && arguments.size() > 6) {
        wait(1 + arguments[3].toDouble());
        const double first = residentMegabytes();
        const int swipes = arguments[4].toInt();
        const double pause = arguments[5].toDouble();
        const QStringList next = arguments.mid(6);
        for (int swipe = 0; swipe < swipes; ++swipe) {
            playUntilDrawn(next[swipe % next.size()]);
            wait(pause);
        }
        wait(1 + arguments[3].toDouble() - pause);
        report({first, residentMegabytes()});
    } else if (mode == "switch") {
        wait(0.2);
        QElapsedTimer timer;
        timer.start();
        playUntilDrawn(arguments.value(3));
        report({double(timer.nsecsElapsed()) / 1e6});
    }
    report({});
}
