// fenniq-bench [NAME...]: runs the named benchmarks, or all, and prints their figures in one table.

#include "Bench.h"

#include <cstdio>

using namespace fenniq::bench;

namespace {

// The column widths repeat those of the heading in runBenchmarks() and must change with them. The
// flush shows each row at once, even when the output goes to a pipe.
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
    // All names are checked before anything runs, so a misspelt last name does not cost the time
    // of the benchmarks before it.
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
    return runProgram(argc, argv, [](const QStringList &arguments) {
        // The same program also serves as a probe: the flag is cut off and the rest names the
        // probe and its arguments.
        if (arguments.value(0) == "--probe")
            runProbeNamed(arguments.mid(1));
        else
            runBenchmarks(arguments);
    });
}
