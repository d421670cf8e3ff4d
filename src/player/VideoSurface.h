#pragma once

#include "player/QVX_PlayerView.h"

#include <QPointer>
#include <QQuickItem>

namespace fenniq {

/// Shows a player's frames, fitted and centred, and has them decoded at exactly the size shown.
/// When the player is taken away the last frame stays until the item is hidden, so that a cell can slide
/// out of view unchanged while the next video already starts.
class VideoSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenniq::QVX_PlayerView *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(QRectF videoRect READ videoRect NOTIFY videoRectChanged)

public:
    explicit VideoSurface(QQuickItem *parent = nullptr);

    QVX_PlayerView *player() const { return m_player; }
    void setPlayer(QVX_PlayerView *player);

    /// Where the picture lies in this item; empty until there is one.
    QRectF videoRect() const;

signals:
    void playerChanged();
    void videoRectChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    double pixelRatio() const;
    QSize pixelSize() const;
    void claimViewport();
    void showFrame(const QImage &frame, QSize videoSize);

    QPointer<QVX_PlayerView> m_player;
    QImage m_frame;
    QSize m_videoSize;
};

} // namespace fenniq
