#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>

struct mpv_event;
struct mpv_handle;
struct mpv_render_context;

namespace fenniq {

struct MpvLibrary;

/// Where an engine may read from. The two never mix, so a remote playlist can't name a local file.
enum class MediaOrigin { Network, LocalFile };

/// The half of PlaybackEngine that lives on the engine's thread and is the only code to touch libmpv.
///
/// Drawing and events share that thread. libmpv's core waits for the drawing, so everything asked of the
/// core here is asynchronous. Each load has a ticket, which comes back with every report about it.
class MpvWorker : public QObject {
    Q_OBJECT

public:
    struct Frame {
        quint64 ticket = 0;
        QImage image;
    };

    ~MpvWorker() override;

    void start(MediaOrigin origin);
    void load(quint64 ticket, const QByteArray &address, double startSecond);
    void stop();
    void seek(double second);
    void setPaused(bool paused);
    void setViewport(QSize pixels);
    void setBlurred(bool blurred);

    /// The newest frame; older ones that nobody took are gone. May be called from any thread.
    Frame takeFrame();

signals:
    void opened(quint64 ticket, QSize videoSize, double duration);
    void frameWaiting();
    void positionChanged(quint64 ticket, double second);
    void bufferingChanged(quint64 ticket, bool buffering);
    void reachedEnd(quint64 ticket);
    void failed(quint64 ticket);

private:
    /// What is known so far of the newest load.
    struct Item {
        quint64 ticket = 0;
        qint64 playlistEntry = -1;
        bool started = false;
        bool loaded = false;
        bool decoded = false;
        QSize size; ///< upright
        int rotation = 0;
    };

    void command(std::initializer_list<const char *> words, quint64 replyTicket = 0);
    void pump();
    void handleEvent(const mpv_event &event);
    void handleReply(const mpv_event &event);
    void handleProperty(const mpv_event &event);
    void readDescription(const QByteArray &description);
    void consumeFrame();
    bool draw();

    const MpvLibrary *m_library = nullptr; ///< Set with m_mpv.
    mpv_handle *m_mpv = nullptr;
    mpv_render_context *m_renderer = nullptr;
    Item m_item;
    QSize m_viewport;
    bool m_blurred = false;
    bool m_scalerWidened = false; ///< Whether the scaler may use more than one thread.

    QMutex m_frameMutex;
    Frame m_frame;
};

} // namespace fenniq
