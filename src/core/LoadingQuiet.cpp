#include "core/LoadingQuiet.h"

#include <QTimer>

namespace fenniq {

LoadingQuiet &LoadingQuiet::instance()
{
    static LoadingQuiet quiet;
    return quiet;
}

void LoadingQuiet::begin(std::chrono::milliseconds longest)
{
    const std::lock_guard lock(m_mutex);
    m_deadline = QDeadlineTimer(longest);
    m_timed = false;
}

void LoadingQuiet::end()
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_deadline)
            return;
        m_deadline.reset();
    }
    emit over();
}

void LoadingQuiet::afterwards(const QObject *context, const std::function<void()> &work)
{
    std::unique_lock lock(m_mutex);
    if (!m_deadline || m_deadline->hasExpired()) {
        lock.unlock();
        work();
        return;
    }
    // Connected under the lock, so that an end on the loading thread can't come between the question and
    // the connection.
    connect(this, &LoadingQuiet::over, context, work, Qt::SingleShotConnection);
    if (!std::exchange(m_timed, true))
        QTimer::singleShot(
            std::chrono::ceil<std::chrono::milliseconds>(m_deadline->remainingTimeAsDuration()), this,
            &LoadingQuiet::end);
}

} // namespace fenniq
