#pragma once

#include "player/MpvWorker.h"

#include <QImage>
#include <QObject>

namespace fenniq {

/// Decodes one video at a time on a thread of its own and hands out its frames.
///
/// No call waits for that thread, not even the destructor. Signals only ever speak of the newest load().
class PlaybackEngine : public QObject {
    Q_OBJECT

public:
    explicit PlaybackEngine(MediaOrigin origin, QObject *parent = nullptr);
    ~PlaybackEngine() override;

    /// `address` is trusted: an engine for the network would still open a path given here.
    void load(const QByteArray &address, double startSecond = 0);
    void stop();
    void seek(double second);
    void setPaused(bool paused);

    /// Frames are fitted into this many pixels; while it is empty they keep the video's own size.
    void setViewport(QSize pixels);
    void setBlurred(bool blurred);

signals:
    /// Comes before the first frame. `duration` is 0 when the stream doesn't say.
    void opened(QSize videoSize, double duration);
    void frameReady(const QImage &frame);
    void positionChanged(double second);
    void bufferingChanged(bool buffering);
    /// No more data, which is also how a cut stream ends.
    void reachedEnd();
    void failed();

private:
    template <typename... Parameters, typename... Arguments>
    void post(void (MpvWorker::*operation)(Parameters...), const Arguments &...arguments);
    template <typename... Arguments>
    void relay(void (MpvWorker::*report)(quint64, Arguments...),
               void (PlaybackEngine::*signal)(Arguments...));

    MpvWorker *m_worker; ///< deleted by its thread, after this object
    quint64 m_ticket = 0;
};

} // namespace fenniq
