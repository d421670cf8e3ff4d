#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

struct mpv_handle;
struct mpv_render_context;

namespace fenniq::bench {

/// The reference for the player's figures: the least that shows a video from libmpv in a Qt Quick window.
/// It shares no code with the app.
class BarePlayer : public QQuickItem {
public:
    explicit BarePlayer(QQuickWindow &window);
    ~BarePlayer() override;

    void play(const QString &address);
    void stop();
    /// Whether a frame of the newest video has been handed to the window.
    bool hasPicture() const { return m_hasPicture; }

private:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;
    void draw();

    const QSize m_size;
    mpv_handle *m_mpv = nullptr;
    mpv_render_context *m_renderer = nullptr;
    QThread m_thread;
    QObject m_drawer;      ///< Lives on that thread.
    int m_loadedFiles = 0; ///< Counted on that thread.
    int m_askedFiles = 0;
    bool m_hasPicture = false;
    QImage m_frame;
};

} // namespace fenniq::bench
