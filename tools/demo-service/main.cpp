/*
 * Runs the demo service as a command-line program until SIGINT, SIGTERM or SIGHUP arrives. The
 * options add offers to the service's world, make an album or write a configuration, all before
 * the line that announces the address. The main thread then only waits, and leaving the block
 * destroys the service in the ordinary way.
 */
#include "core/QuietTerminal.h"
#include "demo-service/DemoService.h"
#include "demo-service/SampleAlbum.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSaveFile>

#include <csignal>
#include <iostream>

using namespace fenniq::demo;

namespace {

// Needs a service whose addresses are settled, as they are written into the file. QSaveFile writes
// to a temporary file and replaces the target only on commit, so a reader never sees half a
// configuration and a failure leaves an older one in place.
void writeConfig(const QString &path, const DemoService &service)
{
    QSaveFile file(path);
    const QByteArray pages = service.url(Host::Pages).toUtf8();
    const QByteArray content = "[service]\nlines=" + service.lines().join(',').toUtf8()
                               + "\n[hosts]\npublic_address=" + service.url(Host::Api).toUtf8()
                               + "\nstatic_pages=" + pages + "\ncreator_pages=" + pages + '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0 || !file.commit())
        throw std::runtime_error(QString("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace

int main(int argc, char *argv[])
{
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    // Threads inherit the mask of the thread that creates them, so the service's threads block
    // these signals too.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Read while the application object is constructed, so it has to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // Banners need fonts, but no display.
    fenniq::quietenTerminal();
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for Fenniq's servers on this machine, with sample content.");
    parser.addHelpOption();
    parser.addOptions({
        {"write-config", "Write a configuration for the client to <file> once the service listens.", "file"},
        {"sample-album", "Make <folder> with sample pictures and videos, unless it exists.", "folder"},
        {"launch-advert", "Offer a launch advertisement."},
        {"notice", "Offer a system notice."},
        {"update", "Offer a newer version."},
    });
    // Ends the program itself after --help or an unknown option.
    parser.process(application);

    try {
        DemoService service(DemoService::Log::Discard);
        if (parser.isSet("launch-advert"))
            service.world()->offerLaunchAdvert();
        if (parser.isSet("notice"))
            service.world()->offerNotice();
        if (parser.isSet("update"))
            service.world()->offerUpdate();
        if (parser.isSet("sample-album"))
            makeSampleAlbum(parser.value("sample-album"));
        // Comes after the offers and the album, so whoever waits for this file finds them ready.
        if (parser.isSet("write-config"))
            writeConfig(parser.value("write-config"), service);
        // Flushed because output to a pipe is buffered, and a program waiting for this line would
        // not see it.
        std::cout << "Demo service listening on " << service.url(Host::Api).toStdString() << '\n'
                  << std::flush;

        int received = 0;
        // Takes the pending signal without running a handler; which one it was makes no
        // difference.
        sigwait(&stopSignals, &received);
    } catch (const std::exception &error) {
        std::cerr << "fenniq-demo-service: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
