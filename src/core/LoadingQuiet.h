#pragma once

#include <QDeadlineTimer>
#include <QObject>

#include <functional>
#include <mutex>

namespace fenniq {

/// While a large tree of libraries loads at the start on a thread of its own, work that maps or first touches
/// much memory waits for it. Each change of the process's mapping, and each first write to a page, makes the
/// kernel interrupt every processor that runs one of the process's threads, the loading one among them, and
/// that thread takes each of its mappings under the lock that such work takes too.
class LoadingQuiet final : public QObject {
    Q_OBJECT

public:
    /// The longest that anything waits at the start, should the load take long, as it does from a cold disk.
    static constexpr std::chrono::milliseconds kLongest{150};

    static LoadingQuiet &instance();

    /// Any thread. Until end(), or `longest` at most.
    void begin(std::chrono::milliseconds longest = kLongest);
    /// Any thread.
    void end();
    /// Runs `work` at once when no load is under way; else on the thread of `context`, which must be this
    /// one, once it is over, and not at all should `context` be gone by then.
    void afterwards(const QObject *context, const std::function<void()> &work);

signals:
    void over();

private:
    LoadingQuiet() = default;

    std::mutex m_mutex;
    /// Engaged while a load is under way.
    std::optional<QDeadlineTimer> m_deadline;
    bool m_timed = false;
};

} // namespace fenniq
