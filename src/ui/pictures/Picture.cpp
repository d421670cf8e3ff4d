/*
 * Turns the properties into a content and a shape, asks the loader for that pair, and paints the
 * answer over the placeholder. Property changes only mark the item for polishing; `updatePolish()`
 * then does the asking, and `show()` takes the answer, cached or loaded. New content goes through
 * `restart()`, which forgets the old picture, while a new shape keeps it on screen until its
 * successor is in. One frame counter serves both picture and placeholder. Without
 * `installPictureLoader()` on the engine, nothing is loaded.
 */
#include "ui/pictures/Picture.h"

#include "ui/pictures/ImageNode.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace fenniq {
namespace {

constexpr char kLoaderProperty[] = "pictureLoader";

QImage frameOf(const DecodedPicture &picture, qsizetype index)
{
    // The counter runs on without wrapping, so it is wrapped here: with 3 frames, 7 gives frame 1.
    return picture.isNull() ? QImage() : picture.frames[index % picture.frames.size()].image;
}

} // namespace

void installPictureLoader(QQmlEngine &engine, PictureLoader &loader)
{
    // Stored as a `QObject *`, which `loader()` casts back down unchecked, so nothing else may be
    // put under this name.
    engine.setProperty(kLoaderProperty, QVariant::fromValue<QObject *>(&loader));
}

Picture::Picture(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    m_fade.setDuration(200);
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, &Picture::redraw);
    connect(this, &Picture::contentChanged, this, &Picture::restart);
    connect(this, &Picture::placeholderChanged, this, &Picture::polish);
    connect(this, &Picture::shapeChanged, this, &Picture::polish);
}

PictureLoader *Picture::loader() const
{
    const QQmlEngine *engine = qmlEngine(this);
    return engine ? static_cast<PictureLoader *>(engine->property(kLoaderProperty).value<QObject *>())
                  : nullptr;
}

QSizeF Picture::placeholderSize() const
{
    return loader() ? loader()->localSize(m_placeholder) : QSizeF(0, 0);
}

std::optional<PictureSource> Picture::content() const
{
    if (auto image = m_image.value<QImage>(); !image.isNull())
        return image;
    if (!m_file.isEmpty())
        return PictureFile{m_file};
    if (!m_source.isEmpty())
        return RemotePicture{m_source, m_withHeader};
    if (!m_backdrop.isEmpty() && loader())
        return PictureFile{loader()->localPath(m_backdrop)};
    return {};
}

PictureShape Picture::shape() const
{
    // At a ratio of 2, an item of 100×60 points with radius 8 asks for 200×120 pixels with radius
    // 16.
    const qreal ratio = m_pixelsPerPoint > 0 ? m_pixelsPerPoint : window()->effectiveDevicePixelRatio();
    return {(size() * ratio).toSize(),
            Qt::AspectRatioMode(m_fillMode),
            m_radius * ratio,
            m_blur * ratio,
            m_color,
            m_keep};
}

/// Drops the old picture at once: a reused row must never show the picture of the row before.
void Picture::restart()
{
    m_ticket.reset();
    // With the key forgotten, the next polish asks again even if the shape is the same.
    m_requested.clear();
    m_picture = {};
    m_frame = 0;
    m_fade.stop();
    setStatus(content() ? Loading : Null, 0);
    polish();
}

// Loading waits for the polish pass, when the size and every property have settled.
void Picture::updatePolish()
{
    PictureLoader *pictures = loader();
    if (!pictures || (width() <= 0 && height() <= 0))
        return;
    const PictureShape wanted = shape();
    // An error lasts until `restart()`, so resizing does not ask again for what failed. Otherwise
    // each new shape key is asked for once.
    if (const auto source = content(); source && m_status != Error && m_requested != wanted.key()) {
        m_requested = wanted.key();
        m_ticket.reset();
        if (const DecodedPicture known = pictures->cached(*source, wanted); !known.isNull())
            show(known, false);
        else
            m_ticket = pictures->load(*source, wanted, [this](const auto &picture) { show(picture, true); });
    }
    // Decoded on this thread, so a placeholder waits until it can be seen: many pages hold views, such as
    // their empty state, that are hidden until needed.
    if (m_picture.isNull() && isVisible())
        m_placeholderPicture = pictures->localPicture(m_placeholder, wanted);
    scheduleFrame();
    redraw();
}

void Picture::show(const DecodedPicture &picture, bool fade)
{
    if (picture.isNull()) {
        // If a reload in another shape fails, the picture already shown stays, with its status.
        if (m_picture.isNull())
            setStatus(Error, 0);
        return;
    }
    // Tested before `m_picture` is set: only the first picture after a restart fades in, not one
    // that replaces it at a new size.
    if (fade && m_picture.isNull() && isVisible())
        m_fade.start();
    m_picture = picture;
    scheduleFrame();
    redraw();
    setStatus(Ready, qreal(picture.naturalSize.width()) / picture.naturalSize.height());
}

void Picture::setStatus(Status status, qreal aspectRatio)
{
    // An unchanged status keeps the aspect ratio too, so a reload at another size signals nothing.
    if (m_status == status)
        return;
    m_status = status;
    m_aspectRatio = aspectRatio;
    emit statusChanged();
}

const DecodedPicture &Picture::foremost() const
{
    return m_picture.isNull() ? m_placeholderPicture : m_picture;
}

void Picture::scheduleFrame()
{
    const auto &frames = foremost().frames;
    // A timer already running is left alone, so that a polish halfway through a frame does not
    // lengthen it.
    if (frames.size() < 2 || !isVisible())
        m_frameTimer.stop();
    else if (!m_frameTimer.isActive())
        m_frameTimer.start(frames[m_frame % frames.size()].delayMs, this);
}

void Picture::timerEvent(QTimerEvent *)
{
    // A `QBasicTimer` repeats at one interval; stopping it lets `scheduleFrame()` start it with
    // the next frame's own delay.
    m_frameTimer.stop();
    ++m_frame;
    scheduleFrame();
    redraw();
}

void Picture::redraw()
{
    update();
    // `Still` finds this signal by its name, to know that its drawing is out of date.
    emit drawingChanged();
}

void Picture::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        polish();
        update();
    }
}

void Picture::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) {
        // Stops an animation as the item is hidden and resumes it when shown; the polish below
        // fetches the placeholder that was put off meanwhile.
        scheduleFrame();
        if (isVisible() && m_picture.isNull() && !m_placeholder.isEmpty())
            polish();
    } else if (change == ItemDevicePixelRatioHasChanged)
        polish();
}

QSGNode *Picture::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (size().isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new QSGTransformNode; // Under a plain node, the software renderer loses a child's position.
        node->appendChildNode(new ImageNode);
        node->appendChildNode(new ImageNode);
    }
    // Children are drawn in order, so the placeholder lies under the picture.
    auto *back = static_cast<ImageNode *>(node->firstChild());
    auto *front = static_cast<ImageNode *>(node->lastChild());
    const qreal fade = m_fade.state() == QAbstractAnimation::Running ? m_fade.currentValue().toReal() : 1;
    // The placeholder stays beneath during the fade and goes once it ends, or it would show
    // through a picture's clear parts.
    const bool covered = !m_picture.isNull() && fade == 1;
    const auto mode = Qt::AspectRatioMode(m_fillMode);
    back->show(*window(), covered ? QImage() : frameOf(m_placeholderPicture, m_frame), boundingRect(), mode);
    front->show(*window(), frameOf(m_picture, m_frame), boundingRect(), mode);
    front->setOpacity(fade);
    return node;
}

} // namespace fenniq
