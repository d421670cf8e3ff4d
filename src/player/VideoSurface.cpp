/*
 * Copies the player's current frame on each frameChanged and paints it as one textured node,
 * centred in the item. The placement in videoRect() serves both painting and QML. Changes of size,
 * visibility, window or pixel ratio go through claimViewport(), which tells the player how many
 * pixels to deliver.
 */
#include "player/VideoSurface.h"

#include "player/FittedSize.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace fenniq {

VideoSurface::VideoSurface(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void VideoSurface::setPlayer(QVX_PlayerView *player)
{
    if (m_player == player)
        return;
    if (m_player)
        m_player->disconnect(this);
    m_player = player;
    if (player) {
        const auto follow = [this, player] { showFrame(player->frame(), player->videoSize()); };
        connect(player, &QVX_PlayerView::frameChanged, this, follow);
        // Takes the present frame at once, since a paused player may not send another.
        follow();
    }
    claimViewport();
    emit playerChanged();
}

QRectF VideoSurface::videoRect() const
{
    if (m_frame.isNull())
        return {};
    // In whole device pixels, so that a frame is copied to the screen and not resampled.
    const QSize room = pixelSize();
    // If a room of 300 by 200 pixels gets a picture of 300 by 169, the corner is (0, 15). At a
    // ratio of 1.5 that becomes y = 10 and a width of 200 in item units.
    const QSize picture = fittedSize(m_videoSize, room);
    const QPoint corner((room.width() - picture.width()) / 2, (room.height() - picture.height()) / 2);
    return {QPointF(corner) / pixelRatio(), QSizeF(picture) / pixelRatio()};
}

QSGNode *VideoSurface::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const QRectF rect = videoRect();
    if (rect.isEmpty()) {
        // The node belongs to this item once returned, so it has to be deleted here before null
        // takes its place.
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node) {
        node = window()->createImageNode();
        // Each setTexture() below then frees the texture before it; otherwise one would be left
        // behind with every frame.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(window()->createTextureFromImage(m_frame, QQuickWindow::TextureIsOpaque));
    node->setSourceRect(m_frame.rect());
    node->setRect(rect);
    return node;
}

void VideoSurface::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move leaves the pixel size as it was.
    if (newGeometry.size() != oldGeometry.size())
        claimViewport();
}

void VideoSurface::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Lets go of the frame kept after the player was taken away, now that nobody can see it.
    if (!m_player && !isVisible())
        showFrame({}, {});
    // Leaving a window is passed over: without one there is no pixel ratio to measure by.
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged
        || (change == ItemSceneChange && value.window))
        claimViewport();
}

void VideoSurface::showFrame(const QImage &frame, QSize videoSize)
{
    const QRectF before = videoRect();
    m_frame = frame;
    m_videoSize = videoSize;
    update();
    // Frames of the same size leave the rectangle alone, so QML bindings aren't evaluated again
    // for each one.
    if (videoRect() != before)
        emit videoRectChanged();
}

double VideoSurface::pixelRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1;
}

QSize VideoSurface::pixelSize() const
{
    return (size() * pixelRatio()).toSize();
}

/// A feed and the landscape page over it show the same player; the one that can be seen sets the size.
void VideoSurface::claimViewport()
{
    // An empty size must not reach the player, because the engine takes it as a wish for the
    // video's own size.
    if (m_player && isVisible() && !pixelSize().isEmpty())
        m_player->setViewport(pixelSize());
    update();
    emit videoRectChanged();
}

} // namespace fenniq
