#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQuickItemGrabResult;

namespace fenniq {

/// Draws what it holds once, as a picture, and lays that picture over every frame after; for what stands
/// still over a playing video, which would otherwise be drawn again for each of its frames.
///
///     Still {
///         anchors.fill: parent
///         FeedCaption { ... }
///     }
///
/// Whatever changes in what it holds (any property of any item in it, an item that comes or goes, a picture
/// that arrives or fades) brings back the live drawing at once, in the same frame; once nothing has changed
/// for a moment, a new picture is drawn from scratch and takes its place. So a running animation is drawn
/// live while it runs, and a picture never outlives what it was drawn from. An item that draws anew without
/// a property changing says so with a `drawingChanged()` signal, as `Picture` does.
///
/// What it holds is laid out in a box of the Still's size, and may reach beyond it; the picture holds only
/// what is drawn, so a Still may as well fill its page. It takes touches whichever way it is drawn.
class Still : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlListProperty<QObject> content READ content CONSTANT)
    /// Whether the picture is shown now rather than the live drawing.
    Q_PROPERTY(bool pictured READ pictured NOTIFY picturedChanged)

public:
    explicit Still(QQuickItem *parent = nullptr);
    ~Still() override;

    QQmlListProperty<QObject> content();
    bool pictured() const { return m_pictured && m_settled; }

    /// Makes every Still a plain item that draws what it holds live, or makes them draw pictures again.
    /// Only for comparing the two drawings; nothing a user can reach turns it.
    static void setDrawnLiveEverywhere(bool live);

    /// A pixel of the picture where a text lies over what lets the video through: a glyph of `colour`,
    /// premultiplied, covering `cover` 255ths of it.
    struct Glyph {
        int x;
        int y;
        QRgb colour;
        int cover;
    };

signals:
    void picturedChanged();

protected:
    void geometryChange(const QRectF &now, const QRectF &before) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;
    void timerEvent(QTimerEvent *event) override;

private:
    Q_INVOKABLE void heldChanged();
    void watch(QQuickItem *item);
    void draw();
    /// The box in the content's own terms of everything shown in `item`.
    QRectF reach(QQuickItem *item) const;
    /// Shows `drawing` of the holder where the holder stood, at `at`; `bare` is the same drawing without
    /// its texts, where the renderer lays texts over each frame itself. Unless `settled`, it stands only
    /// until the picture to follow is in, and the Still does not yet count as pictured.
    void show(const QImage &drawing, const QImage &bare, QPointF at, bool settled);
    /// Draws the holder into a picture, and gives it to `then` once it is in; false if it can't be drawn.
    bool grabHolder(const std::function<void(const QImage &)> &then);
    void setPictured(bool pictured, bool settled);
    /// Draws the holder once more with its texts left out, for `show`.
    void drawBare(const QImage &drawing, quint64 generation);
    /// Takes out of the picture the pixels of its texts that let something through, from `bare`, the same
    /// drawing without them, and lays each over what lies under it where that is opaque. The picture starts
    /// at `origin` of the holder's drawing, `ratio` pixels to the point.
    void separateTexts(const QImage &bare, QPoint origin, qreal ratio);
    /// Hides or shows again the texts it holds, only for the drawing without them.
    void hideTexts(bool hide);

    // The live drawing, hidden while the picture stands for it; what it holds takes touches either way.
    QQuickItem *m_veil;
    // What is drawn into the picture, and within it what the Still holds.
    QQuickItem *m_holder;
    QQuickItem *m_content;
    QSet<QQuickItem *> m_watched;
    QBasicTimer m_quiet;
    // Counts the changes, so that a picture drawn before the latest one is thrown away.
    quint64 m_generation = 0;
    bool m_pictured = false;
    // Whether the picture shown is the last one, with its texts ready to be laid over each frame.
    bool m_settled = false;
    // The drawing asked for, until it is in.
    QSharedPointer<QQuickItemGrabResult> m_grab;
    bool m_grabbing = false;
    QImage m_picture;
    // The texts' pixels that let the video through, laid over each frame as the texts would be drawn.
    QList<Glyph> m_glyphs;
    QRectF m_pictureRect;
    bool m_pictureChanged = false;
    // The texts hidden for the drawing without them, at their own opacity.
    QList<std::pair<QPointer<QQuickItem>, qreal>> m_hiddenTexts;
    bool m_hidingTexts = false;
};

} // namespace fenniq
