#include "app/AppDelegate.h"
#include "core/QuietTerminal.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <clocale>
#include <cstdio>

using namespace fenniq;

namespace {

struct Options {
    QString config;
    std::optional<QString> profile;
};

/// Ends the process for --help, --version and anything it doesn't know. Needs no display.
Options readCommandLine(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption config("config", "Read the settings from this INI file.", "FILE",
                                    Settings::defaultPath());
    const QCommandLineOption profile("profile", "Keep all state under this folder.", "DIR");
    QCommandLineParser parser;
    parser.setApplicationDescription("The Fenniq short-video client.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({config, profile});
    parser.process(application);
    return {parser.value(config),
            parser.isSet(profile) ? std::optional(parser.value(profile)) : std::nullopt};
}

int fail(const QString &message)
{
    std::fprintf(stderr, "fenniq: %s\n", qUtf8Printable(message));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName("fenniq");
    QCoreApplication::setApplicationVersion(FENNIQ_VERSION);
    const Options options = readCommandLine(argc, argv);
    auto settings = Settings::load(options.config);
    if (!settings)
        return fail(settings.error());

    quietenTerminal();
    AppDelegate::prepareProcess();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("fenniq");
    AppDelegate::chooseRenderer();
    std::setlocale(LC_NUMERIC, "C"); // Qt has just set the user's; the player insists on this one.

    auto platform = Platform::create(options.profile);
    if (!platform)
        return fail(platform.error());

    AppDelegate app(std::move(*settings), std::move(*platform));
    app.start();
    return QGuiApplication::exec();
}
