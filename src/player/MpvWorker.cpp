#include "player/MpvWorker.h"

#include "player/FittedSize.h"
#include "player/MpvLibrary.h"
#include "service/pictures/ImageTools.h"

#include <QFileInfo>
#include <QTimer>
#include <QTransform>

#include <malloc.h>

#include <mutex>

#include <algorithm>
#include <utility>
#include <vector>

namespace fenniq {
namespace {

using Option = std::pair<const char *, const char *>;

constexpr Option kCommonOptions[] = {
    {"vo", "libmpv"},
    {"config", "no"},
    {"terminal", "no"},
    {"load-scripts", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"ytdl", "no"},
    {"osc", "no"},
    {"osd-level", "0"},
    {"sid", "no"},
    {"autoload-files", "no"},
    {"idle", "yes"},
    {"demuxer", "lavf"},
    {"profile", "sw-fast"},
    // Frames arrive when they are due, so drawing never sleeps in front of a command.
    {"video-timing-offset", "0"},
    // The software renderer can't turn a picture; draw() does.
    {"video-rotate", "no"},
    // The target already has the picture's shape; a rounding error must not leave a black line.
    {"keepaspect", "no"},
    // The end stays open, so that a whole stream can be told from a cut one and replayed from memory.
    {"keep-open", "yes"},
    {"keep-open-pause", "no"},
    // The scaler starts a thread for each processor with the first picture that it scales, which holds that
    // picture back by some 5 ms. The first picture is scaled on one, and the others once it is up.
    {"zimg-threads", "1"},
};

constexpr Option kNetworkOptions[] = {
    {"tls-verify", "yes"},
    {"network-timeout", "30"},
    {"stream-lavf-o", "reconnect=0"},
    // A clip of the feed is small, and two decoding threads keep up with it. By default there is one for each
    // processor and one more, each holding back the first picture by a frame and keeping frames of its own.
    {"vd-lavc-threads", "2"},
    {"demuxer-max-bytes", "24MiB"},
    {"demuxer-max-back-bytes", "12MiB"},
    {"demuxer-lavf-o",
     "protocol_whitelist=[http,https,tcp,tls,crypto],format_whitelist=[hls,mov,mpegts,aac]"},
};

constexpr Option kLocalFileOptions[] = {
    {"aid", "no"},
    {"demuxer-lavf-o", "protocol_whitelist=[file],format_whitelist=[mov,matroska,avi,flv,mpegts,mpeg,asf]"},
};

/// Asks for all that readDescription() needs in one round trip.
constexpr const char *kDescription = "${=current-tracks/video/demux-w:0} ${=current-tracks/video/demux-h:0} "
                                     "${=current-tracks/video/demux-par:1} "
                                     "${=current-tracks/video/demux-rotation:0} ${=duration:0}";

constexpr auto kTrimDelay = std::chrono::seconds(1);

/// FFmpeg's AV_LOG_QUIET.
constexpr int kDecoderQuiet = -8;

enum Observed : quint64 { Position = 1, Buffering, AtEnd };

/// A blurred picture has no detail to lose, so it is drawn small.
constexpr QSize kBlurredSize{160, 160};
constexpr qreal kBlurRadius = 10;

/// libmpv leaves the fourth byte of a pixel undefined, where Qt relies on 0xff.
void makeOpaque(QImage &picture)
{
    auto *pixels = reinterpret_cast<quint32 *>(picture.bits());
    const qsizetype count = picture.sizeInBytes() / 4;
    for (qsizetype i = 0; i < count; ++i)
        pixels[i] |= 0xff000000u;
}

/// Draws the current frame into `target`, or with no target only marks it as taken.
void render(const MpvLibrary &library, mpv_render_context *renderer, QImage *target)
{
    quint32 spare = 0;
    int size[] = {target ? target->width() : 1, target ? target->height() : 1};
    auto stride = static_cast<size_t>(size[0]) * 4;
    char format[] = "bgr0";
    int skip = target ? 0 : 1;
    mpv_render_param parameters[] = {
        {MPV_RENDER_PARAM_SW_SIZE, size},
        {MPV_RENDER_PARAM_SW_FORMAT, format},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},
        {MPV_RENDER_PARAM_SW_POINTER, target ? static_cast<void *>(target->bits()) : &spare},
        {MPV_RENDER_PARAM_SKIP_RENDERING, &skip},
        {},
    };
    library.renderContextRender(renderer, parameters);
}

} // namespace

MpvWorker::~MpvWorker()
{
    if (!m_mpv)
        return;
    m_library->setWakeupCallback(m_mpv, nullptr, nullptr);
    m_library->renderContextFree(m_renderer);
    m_library->terminateDestroy(m_mpv);
}

void MpvWorker::start(MediaOrigin origin)
{
    // Only the oldest player takes FFmpeg's log. Once it is gone, the others' addresses would go to stderr.
    m_library = MpvLibrary::get();
    if (!m_library)
        return;
    static std::once_flag silenced;
    std::call_once(silenced, m_library->setDecoderLogLevel, kDecoderQuiet);

    m_mpv = m_library->create();
    if (!m_mpv)
        return;

    const auto apply = [this](const auto &options) {
        for (const auto &[name, value] : options)
            m_library->setOptionString(m_mpv, name, value);
    };
    apply(kCommonOptions);
    // Probing every audio output would triple the time of a switch; ALSA is noisy where there is no card.
    m_library->setOptionString(m_mpv, "ao", QFileInfo::exists("/dev/snd") ? "pulse,alsa,null" : "pulse,null");
    if (origin == MediaOrigin::Network)
        apply(kNetworkOptions);
    else
        apply(kLocalFileOptions);

    char api[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param parameters[] = {{MPV_RENDER_PARAM_API_TYPE, api}, {}};
    if (m_library->initialize(m_mpv) < 0
        || m_library->renderContextCreate(&m_renderer, m_mpv, parameters) < 0) {
        m_library->terminateDestroy(std::exchange(m_mpv, nullptr));
        return;
    }

    m_library->observeProperty(m_mpv, Position, "time-pos", MPV_FORMAT_DOUBLE);
    m_library->observeProperty(m_mpv, Buffering, "paused-for-cache", MPV_FORMAT_FLAG);
    m_library->observeProperty(m_mpv, AtEnd, "eof-reached", MPV_FORMAT_FLAG);

    const auto wake = [](void *self) {
        QMetaObject::invokeMethod(static_cast<MpvWorker *>(self), &MpvWorker::pump, Qt::QueuedConnection);
    };
    m_library->setWakeupCallback(m_mpv, wake, this);
    m_library->renderContextSetUpdateCallback(m_renderer, wake, this);
}

void MpvWorker::load(quint64 ticket, const QByteArray &address, double startSecond)
{
    m_item = {};
    m_item.ticket = ticket;
    if (!m_mpv) {
        emit failed(ticket);
        return;
    }
    const QByteArray start = startSecond > 0 ? QByteArray::number(startSecond, 'f', 3) : QByteArray("none");
    command({"set", "start", start.constData()});
    command({"loadfile", address.constData()}, ticket);
}

void MpvWorker::stop()
{
    m_item = {};
    command({"stop"});
}

void MpvWorker::seek(double second)
{
    command({"seek", QByteArray::number(second, 'f', 3).constData(), "absolute+exact"});
}

void MpvWorker::setPaused(bool paused)
{
    command({"set", "pause", paused ? "yes" : "no"});
}

void MpvWorker::setViewport(QSize pixels)
{
    if (std::exchange(m_viewport, pixels) != pixels)
        draw();
}

void MpvWorker::setBlurred(bool blurred)
{
    if (std::exchange(m_blurred, blurred) != blurred)
        draw();
}

MpvWorker::Frame MpvWorker::takeFrame()
{
    const QMutexLocker lock(&m_frameMutex);
    return std::exchange(m_frame, {});
}

void MpvWorker::command(std::initializer_list<const char *> words, quint64 replyTicket)
{
    if (!m_mpv)
        return;
    std::vector<const char *> arguments(words);
    arguments.push_back(nullptr);
    m_library->commandAsync(m_mpv, replyTicket, arguments.data());
}

void MpvWorker::pump()
{
    // Asked first: the events that say which file a frame belongs to are then already in the queue.
    const bool frameDue = m_library->renderContextUpdate(m_renderer) & MPV_RENDER_UPDATE_FRAME;
    for (auto *event = m_library->waitEvent(m_mpv, 0); event->event_id != MPV_EVENT_NONE;
         event = m_library->waitEvent(m_mpv, 0))
        handleEvent(*event);
    if (frameDue)
        consumeFrame();
}

void MpvWorker::handleEvent(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_COMMAND_REPLY:
        handleReply(event);
        break;
    case MPV_EVENT_START_FILE:
        m_item.started =
            static_cast<mpv_event_start_file *>(event.data)->playlist_entry_id == m_item.playlistEntry;
        break;
    case MPV_EVENT_FILE_LOADED:
        m_item.loaded = m_item.started;
        if (m_item.loaded)
            command({"expand-text", kDescription}, m_item.ticket);
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        // The first frame may have been drawn unseen, or dropped, while this thread was busy. Or there is
        // none, as in a file that ends after its header: only a decoded frame has these parameters.
        if (m_item.loaded && !m_item.decoded)
            m_library->getPropertyAsync(m_mpv, m_item.ticket, "video-out-params/w", MPV_FORMAT_INT64);
        break;
    case MPV_EVENT_GET_PROPERTY_REPLY:
        if (event.reply_userdata != m_item.ticket || m_item.decoded)
            break;
        m_item.decoded = event.error >= 0;
        if (m_item.decoded)
            draw();
        else
            emit failed(m_item.ticket);
        break;
    case MPV_EVENT_END_FILE:
        // A file that plays is kept open, so one that ends by itself has failed.
        if (static_cast<mpv_event_end_file *>(event.data)->playlist_entry_id == m_item.playlistEntry)
            emit failed(std::exchange(m_item, {}).ticket);
        break;
    case MPV_EVENT_PROPERTY_CHANGE:
        handleProperty(event);
        break;
    default:
        break;
    }
}

void MpvWorker::handleReply(const mpv_event &event)
{
    if (event.reply_userdata == 0 || event.reply_userdata != m_item.ticket)
        return;
    const mpv_node &result = static_cast<mpv_event_command *>(event.data)->result;
    if (event.error < 0) {
        emit failed(m_item.ticket);
    } else if (result.format == MPV_FORMAT_STRING) {
        readDescription(result.u.string);
    } else if (result.format == MPV_FORMAT_NODE_MAP) {
        for (int i = 0; i < result.u.list->num; ++i) {
            if (qstrcmp(result.u.list->keys[i], "playlist_entry_id") == 0)
                m_item.playlistEntry = result.u.list->values[i].u.int64;
        }
    }
}

void MpvWorker::handleProperty(const mpv_event &event)
{
    const auto *property = static_cast<mpv_event_property *>(event.data);
    if (!m_item.loaded || !property->data)
        return;
    if (event.reply_userdata == Position)
        emit positionChanged(m_item.ticket, *static_cast<double *>(property->data));
    else if (event.reply_userdata == Buffering)
        emit bufferingChanged(m_item.ticket, *static_cast<int *>(property->data));
    else if (event.reply_userdata == AtEnd && *static_cast<int *>(property->data))
        emit reachedEnd(m_item.ticket);
}

void MpvWorker::readDescription(const QByteArray &description)
{
    const QList<QByteArray> fields = description.split(' ');
    const double pixelAspect = std::clamp(fields.value(2).toDouble(), 0.25, 4.0);
    const QSize stored(qRound(fields.value(0).toInt() * pixelAspect), fields.value(1).toInt());
    if (stored.isEmpty()) {
        emit failed(m_item.ticket);
        return;
    }
    m_item.rotation = fields.value(3).toInt() / 90 * 90;
    m_item.size = m_item.rotation % 180 ? stored.transposed() : stored;
    emit opened(m_item.ticket, m_item.size, fields.value(4).toDouble());
    draw();
}

void MpvWorker::consumeFrame()
{
    // A redraw repeats the last picture, which may still be the previous file's.
    mpv_render_frame_info info{};
    m_library->renderContextGetInfo(m_renderer, {MPV_RENDER_PARAM_NEXT_FRAME_INFO, &info});
    if (m_item.loaded && (info.flags & MPV_RENDER_FRAME_INFO_PRESENT)
        && !(info.flags & MPV_RENDER_FRAME_INFO_REDRAW) && !std::exchange(m_item.decoded, true)) {
        // By then the last video's buffers have been freed, and the heap keeps the holes that they leave
        // unless it is asked. This thread asks, once the first frame is up and the decoders have settled.
        QTimer::singleShot(kTrimDelay, this, [] { malloc_trim(0); });
    }
    // The core waits until a frame has been taken, wanted or not.
    if (!draw())
        render(*m_library, m_renderer, nullptr);
    else if (!std::exchange(m_scalerWidened, true))
        command({"set", "zimg-threads", "auto"});
}

bool MpvWorker::draw()
{
    if (!m_item.decoded || m_item.size.isEmpty())
        return false;

    const QSize bounds = m_blurred ? kBlurredSize : m_viewport.isEmpty() ? m_item.size : m_viewport;
    const QSize upright = fittedSize(m_item.size, bounds);
    QImage picture(m_item.rotation % 180 ? upright.transposed() : upright, QImage::Format_RGB32);
    if (picture.isNull())
        return false;
    render(*m_library, m_renderer, &picture);
    makeOpaque(picture);
    if (m_item.rotation)
        picture = picture.transformed(QTransform().rotate(m_item.rotation));
    if (m_blurred)
        picture = gaussianBlurred(picture, kBlurRadius);

    QMutexLocker lock(&m_frameMutex);
    const bool wasTaken = std::exchange(m_frame, {m_item.ticket, std::move(picture)}).image.isNull();
    lock.unlock();
    if (wasTaken)
        emit frameWaiting();
    return true;
}

} // namespace fenniq
