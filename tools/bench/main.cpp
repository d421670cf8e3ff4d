// fenniq-bench [NAME...]: runs the named benchmarks, or all, and prints their figures in one table.

#include "Bench.h"

#include "app/AppDelegate.h"

#include <QGuiApplication>

#include <clocale>
#include <cstdio>

using namespace fenniq::bench;

namespace {

void print(const Figure &figure)
{
    std::printf("%-52s %10.2f %10.2f %-5s %6.2f  %s %.2f%s\n", qPrintable(figure.name), figure.measured,
                figure.reference, qPrintable(figure.unit), figure.ratio(),
                figure.bound == Figure::AtMost ? "<=" : ">=", figure.mark,
                figure.meetsMark() ? "" : "  MISSED");
    std::fflush(stdout);
}

void runBenchmarks(const QStringList &names)
{
    QStringList known;
    for (const auto &entry : Benchmark::all())
        known.append(entry.first);
    for (const QString &name : names) {
        if (!known.contains(name))
            throw std::runtime_error("the benchmarks are: " + known.join(", ").toStdString());
    }

    std::printf("%-52s %10s %10s %-5s %6s  %s\n", "figure", "measured", "reference", "unit", "ratio", "mark");
    for (const QString &name : names.isEmpty() ? known : names)
        std::ranges::for_each(Benchmark::all().at(name)(), print);
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless told otherwise, so that figures from different desktops compare. The renderer is the
    // one that the app chooses on this machine, and the references are given the same.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    fenniq::AppDelegate::prepareProcess();
    const QGuiApplication application(argc, argv);
    fenniq::AppDelegate::chooseRenderer();
    std::setlocale(LC_NUMERIC, "C");

    const QStringList arguments = QGuiApplication::arguments().mid(1);
    try {
        if (arguments.value(0) == "--probe")
            Probe::all().at(arguments.value(1))(arguments.mid(2));
        else
            runBenchmarks(arguments);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "fenniq-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
