/*
 * Carries calls from the owner's thread to an MpvWorker on a thread of its own, and the worker's
 * reports back as signals. Calls are queued through post() and run in the order made; reports
 * return through relay(). Both load() and stop() raise m_ticket, and a report is passed on only
 * while its ticket is still the newest.
 */
#include "player/PlaybackEngine.h"

#include <QCoreApplication>
#include <QThread>

#include <clocale>

namespace fenniq {
namespace {

/// Outlives its engine for as long as libmpv needs to shut down. Only the end of the process waits for it.
class EngineThread : public QThread {
public:
    EngineThread()
        : QThread(QCoreApplication::instance())
    {
        setObjectName("playback");
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    }

    ~EngineThread() override
    {
        // Reached with the thread still running only when the application deletes its children; a
        // QThread must not be destroyed while it runs.
        quit();
        wait();
    }
};

} // namespace

template <typename... Parameters, typename... Arguments>
void PlaybackEngine::post(void (MpvWorker::*operation)(Parameters...), const Arguments &...arguments)
{
    // The arguments are captured by copy, because the caller's may be gone by the time the
    // worker's thread runs this.
    QMetaObject::invokeMethod(m_worker, [=, worker = m_worker] { (worker->*operation)(arguments...); });
}

template <typename... Arguments>
void PlaybackEngine::relay(void (MpvWorker::*report)(quint64, Arguments...),
                           void (PlaybackEngine::*signal)(Arguments...))
{
    connect(m_worker, report, this, [this, signal](quint64 ticket, const Arguments &...arguments) {
        // Compared on arrival, not on sending: a report of load 1 still queued when stop() makes
        // the ticket 2 is dropped.
        if (ticket == m_ticket)
            emit(this->*signal)(arguments...);
    });
}

PlaybackEngine::PlaybackEngine(MediaOrigin origin, QObject *parent)
    : QObject(parent)
    , m_worker(new MpvWorker)
{
    // libmpv refuses to start under a locale with a decimal comma, which Qt has taken from the environment.
    if (qstrcmp(std::setlocale(LC_NUMERIC, nullptr), "C") != 0)
        std::setlocale(LC_NUMERIC, "C");

    relay(&MpvWorker::opened, &PlaybackEngine::opened);
    relay(&MpvWorker::positionChanged, &PlaybackEngine::positionChanged);
    relay(&MpvWorker::bufferingChanged, &PlaybackEngine::bufferingChanged);
    relay(&MpvWorker::reachedEnd, &PlaybackEngine::reachedEnd);
    relay(&MpvWorker::failed, &PlaybackEngine::failed);
    connect(m_worker, &MpvWorker::frameWaiting, this, [this] {
        if (const MpvWorker::Frame frame = m_worker->takeFrame(); frame.ticket == m_ticket)
            emit frameReady(frame.image);
    });

    auto *thread = new EngineThread;
    m_worker->moveToThread(thread);
    // The deletion is carried out on the worker's own thread as it winds down, so its destructor
    // runs there too.
    connect(thread, &QThread::finished, m_worker, &QObject::deleteLater);
    thread->start();
    // Posted before the constructor returns, so it comes ahead of whatever the owner asks for.
    post(&MpvWorker::start, origin);
}

PlaybackEngine::~PlaybackEngine()
{
    m_worker->thread()->quit();
}

void PlaybackEngine::load(const QByteArray &address, double startSecond)
{
    post(&MpvWorker::load, ++m_ticket, address, startSecond);
}

void PlaybackEngine::stop()
{
    // Raised although nothing is loaded: from here on, reports of the stopped video no longer
    // match.
    ++m_ticket;
    post(&MpvWorker::stop);
}

void PlaybackEngine::seek(double second)
{
    post(&MpvWorker::seek, second);
}

void PlaybackEngine::setPaused(bool paused)
{
    post(&MpvWorker::setPaused, paused);
}

void PlaybackEngine::setViewport(QSize pixels)
{
    post(&MpvWorker::setViewport, pixels);
}

void PlaybackEngine::setBlurred(bool blurred)
{
    post(&MpvWorker::setBlurred, blurred);
}

} // namespace fenniq
