#pragma once

#include "Process.h"

#include <QElapsedTimer>
#include <QStringList>

#include <chrono>
#include <functional>
#include <map>

class QQuickWindow;

namespace fenniq::bench {

/// A measurement beside its reference from the same run, and the mark that their ratio should meet.
struct Figure {
    enum Bound { AtMost, AtLeast };

    QString name;
    double measured;
    double reference;
    QString unit;
    double mark;
    Bound bound = AtMost;

    double ratio() const { return measured / reference; }
    bool meetsMark() const { return bound == AtMost ? ratio() <= mark : ratio() >= mark; }
};

/// Defining one at namespace scope adds it to the program.
template <class Function>
struct Registered {
    Registered(const QString &name, Function function) { all()[name] = std::move(function); }

    static std::map<QString, Function> &all()
    {
        static std::map<QString, Function> functions;
        return functions;
    }
};

using Benchmark = Registered<std::function<QList<Figure>()>>;

/// Something to measure of the app in a process of its own, such as a launch or memory. It runs once the
/// application object exists, and ends by calling `report`. The references are programs of their own, which
/// link only what their part of the work needs, and report the same way.
using Probe = Registered<std::function<void(const QStringList &arguments)>>;

/// The `main` of the bench's programs: the application object, offscreen unless `QT_QPA_PLATFORM` says
/// otherwise, so that figures from different desktops compare, in the renderer that the app chooses here.
/// Runs `body` with the arguments, and prints what it throws.
int runProgram(int argc, char **argv, const std::function<void(const QStringList &arguments)> &body);

/// Runs the probe that `arguments` name first, with the rest; throws where this program has none of that
/// name.
void runProbeNamed(const QStringList &arguments);

/// Hands a probe's values back and ends its process.
[[noreturn]] void report(const QList<double> &values = {});

struct ProbeResult {
    double milliseconds; ///< From starting the process to its report.
    QList<double> values;
};
ProbeResult runProbe(const QString &name, const QStringList &arguments = {});
/// Runs a probe of fenniq-bench-app, which lies beside this program and links the app alone: a launch pays
/// for nothing of the bench's own.
ProbeResult runAppProbe(const QString &name, const QStringList &arguments);
/// Runs one of the reference programs, fenniq-bench-window or fenniq-bench-player, which lie beside this one,
/// in the renderer that the app has chosen.
ProbeResult runReference(const QString &program, const QStringList &arguments);

/// Runs the event loop, without the pauses of a polling wait, until `condition` holds. Throws after a minute.
void runUntil(const std::function<bool()> &condition);
/// Runs the event loop for `time`.
void runFor(std::chrono::milliseconds time);
/// Runs until `window` has drawn a frame for which `isShown` held as it began: the first frame that shows it.
void runUntilDrawn(QQuickWindow &window, const std::function<bool()> &isShown);

double millisecondsOf(const QElapsedTimer &timer);
inline double secondsOf(std::chrono::duration<double> time)
{
    return time.count();
}
/// The value below which `share` of the samples lie.
double percentile(QList<double> samples, double share);
double median(const QList<double> &samples);

/// Takes both measurements in turn, so that a change in the machine's load hits both, and gives the medians.
std::pair<double, double> compare(int rounds, const std::function<double()> &measured,
                                  const std::function<double()> &reference);

} // namespace fenniq::bench
