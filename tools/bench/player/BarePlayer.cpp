/*
 * Decodes video with libmpv, renders it in software and shows it as a texture in a Qt Quick
 * window. Each update from mpv queues draw() on a thread of its own, which renders into an image
 * and queues that back to the item's thread, where updatePaintNode() picks it up. play() counts
 * the files asked for and draw() those loaded; a picture belongs to the newest video only when the
 * two counts agree.
 */
#include "BarePlayer.h"

#include <QFileInfo>
#include <QSGImageNode>

#include <mpv/client.h>
#include <mpv/render.h>
#include <span>

namespace fenniq::bench {

BarePlayer::BarePlayer(QQuickWindow &window)
    : QQuickItem(window.contentItem())
    , m_size(window.size() * window.effectiveDevicePixelRatio())
    , m_mpv(mpv_create())
{
    setFlag(ItemHasContents);
    setSize(window.size());

    // The same decoding and scaling as in the app, without its safeguards.
    for (const char *option :
         {"vo=libmpv", "config=no", "terminal=no", "load-scripts=no", "load-stats-overlay=no",
          "load-osd-console=no", "load-auto-profiles=no", "ytdl=no", "osc=no", "idle=yes", "demuxer=lavf",
          "profile=sw-fast", "video-timing-offset=0", "vd-lavc-threads=2"}) {
        // Each option needs exactly one equals sign, as only the first two parts are used.
        const QByteArrayList parts = QByteArray(option).split('=');
        mpv_set_option_string(m_mpv, parts[0], parts[1]);
    }
    // The outputs are tried in turn, and the null output comes last so that a machine without
    // sound still plays.
    mpv_set_option_string(m_mpv, "ao", QFileInfo::exists("/dev/snd") ? "pulse,alsa,null" : "pulse,null");
    mpv_initialize(m_mpv);
    mpv_render_param api[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_SW)}, {}};
    mpv_render_context_create(&m_renderer, m_mpv, api);

    m_drawer.moveToThread(&m_thread);
    m_thread.start();
    mpv_render_context_set_update_callback(
        m_renderer,
        [](void *data) {
            // mpv may call this from any thread and forbids calls into its API from here, so the
            // work is only queued.
            auto *self = static_cast<BarePlayer *>(data);
            QMetaObject::invokeMethod(
                &self->m_drawer, [self] { self->draw(); }, Qt::QueuedConnection);
        },
        this);
}

BarePlayer::~BarePlayer()
{
    // The thread must have ended before the renderer that draw() uses is freed, and the renderer
    // must go before the player it was created from.
    m_thread.quit();
    m_thread.wait();
    mpv_render_context_free(m_renderer);
    mpv_terminate_destroy(m_mpv);
}

void BarePlayer::play(const QString &address)
{
    ++m_askedFiles;
    m_hasPicture = false;
    const QByteArray bytes = address.toUtf8();
    const char *command[] = {"loadfile", bytes.constData(), nullptr};
    mpv_command_async(m_mpv, 0, command);
}

void BarePlayer::stop()
{
    const char *command[] = {"stop", nullptr};
    mpv_command(m_mpv, command);
}

QSGNode *BarePlayer::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (m_frame.isNull())
        return node;
    auto *image = node ? static_cast<QSGImageNode *>(node) : window()->createImageNode();
    // The node then deletes the old texture when it gets the next one; otherwise each frame would
    // leave one behind.
    image->setOwnsTexture(true);
    image->setTexture(window()->createTextureFromImage(m_frame));
    image->setSourceRect(m_frame.rect());
    image->setRect(boundingRect());
    return image;
}

void BarePlayer::draw()
{
    if (!(mpv_render_context_update(m_renderer) & MPV_RENDER_UPDATE_FRAME))
        return;
    // Empties the event queue without waiting; the event for "none" is 0 and ends the loop.
    while (const mpv_event_id event = mpv_wait_event(m_mpv, 0)->event_id)
        m_loadedFiles += event == MPV_EVENT_FILE_LOADED;
    mpv_render_frame_info info{};
    mpv_render_context_get_info(m_renderer, {MPV_RENDER_PARAM_NEXT_FRAME_INFO, &info});

    QImage frame(m_size, QImage::Format_RGB32);
    int size[] = {frame.width(), frame.height()};
    size_t stride = frame.bytesPerLine();
    int isRepeat = (info.flags & MPV_RENDER_FRAME_INFO_REDRAW) != 0;
    mpv_render_param target[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                 {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char *>("bgr0")},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, frame.bits()},
                                 {MPV_RENDER_PARAM_SKIP_RENDERING, &isRepeat},
                                 {}};
    // Called for a repeated frame too, with the drawing skipped, so that mpv still counts the
    // frame as handled.
    mpv_render_context_render(m_renderer, target);
    if (isRepeat)
        return;
    // The fourth byte of bgr0 is padding, while RGB32 expects it to be 0xff: 0x00336699 becomes
    // 0xff336699.
    for (quint32 &pixel : std::span(reinterpret_cast<quint32 *>(frame.bits()), frame.sizeInBytes() / 4))
        pixel |= 0xff000000;

    // The count travels by value, as the member belongs to the drawing thread. If two files were
    // asked for and one is loaded, 1 == 2 fails: the old video's frame is shown but not taken for
    // the new one's.
    QMetaObject::invokeMethod(this, [this, frame, file = m_loadedFiles] {
        m_frame = frame;
        m_hasPicture = file == m_askedFiles;
        update();
    });
}

} // namespace fenniq::bench
