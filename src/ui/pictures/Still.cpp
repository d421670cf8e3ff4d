#include "ui/pictures/Still.h"

#include <QCoreApplication>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

namespace fenniq {
namespace {

// How long nothing must change before the picture is drawn: longer than a frame of any animation.
constexpr int kQuietMs = 100;

constexpr qreal kAllButOpaque = 0.9999;

bool drawnLiveEverywhere = false;

QSet<Still *> &everyStill()
{
    static QSet<Still *> stills;
    return stills;
}

/// The smallest rectangle that holds every pixel of `image` that is not wholly clear.
QRect drawnPart(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = pixels.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        const auto *end = line + pixels.width();
        const auto *first = std::find_if(line, end, [](QRgb pixel) { return qAlpha(pixel) != 0; });
        if (first == end)
            continue;
        const auto *last = end - 1;
        while (qAlpha(*last) == 0)
            --last;
        left = std::min(left, int(first - line));
        right = std::max(right, int(last - line));
        if (top < 0)
            top = y;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

Still::Still(QQuickItem *parent)
    : QQuickItem(parent)
    , m_veil(new QQuickItem(this))
    , m_holder(new QQuickItem(m_veil))
    , m_content(new QQuickItem(m_holder))
{
    setFlag(ItemHasContents);
    // Short of one by less than a unit of any drawing's alpha, so that the software renderer takes nothing
    // it holds for opaque: where anything opaque would overlap a picture, it leaves the picture uncleared.
    m_content->setOpacity(kAllButOpaque);
    everyStill().insert(this);
    watch(m_content);
}

Still::~Still()
{
    everyStill().remove(this);
    // A threaded renderer tells of a grab from its own thread, which must not find it gone: one in flight
    // outlives its Still until it is in.
    if (m_grabbing) {
        static QList<QSharedPointer<QQuickItemGrabResult>> inFlight;
        inFlight.append(m_grab);
        QQuickItemGrabResult *grab = m_grab.data();
        connect(grab, &QQuickItemGrabResult::ready, grab, [grab] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [grab] { inFlight.removeIf([grab](const auto &held) { return held.data() == grab; }); },
                Qt::QueuedConnection);
        });
    }
}

QQmlListProperty<QObject> Still::content()
{
    return m_content->property("data").value<QQmlListProperty<QObject>>();
}

void Still::setDrawnLiveEverywhere(bool live)
{
    drawnLiveEverywhere = live;
    for (Still *still : std::as_const(everyStill()))
        still->heldChanged();
}

void Still::heldChanged()
{
    ++m_generation;
    setPictured(false);
    if (!drawnLiveEverywhere)
        m_quiet.start(kQuietMs, this);
}

void Still::watch(QQuickItem *item)
{
    // The content's own place follows the drawing's box; of it, only what it holds is followed.
    if (item == m_content && !m_watched.contains(item)) {
        m_watched.insert(item);
        connect(item, &QQuickItem::childrenChanged, this, &Still::heldChanged);
    } else if (!m_watched.contains(item)) {
        m_watched.insert(item);
        connect(item, &QObject::destroyed, this, [this, item] { m_watched.remove(item); });
        static const int changed = staticMetaObject.indexOfMethod("heldChanged()");
        const QMetaObject *meta = item->metaObject();
        for (int index = 0; index < meta->propertyCount(); ++index) {
            if (const int signal = meta->property(index).notifySignalIndex(); signal >= 0)
                QMetaObject::connect(item, signal, this, changed);
        }
        if (const int signal = meta->indexOfSignal("drawingChanged()"); signal >= 0)
            QMetaObject::connect(item, signal, this, changed);
    }
    for (QQuickItem *child : item->childItems())
        watch(child);
}

void Still::timerEvent(QTimerEvent *)
{
    m_quiet.stop();
    draw();
}

void Still::draw()
{
    if (drawnLiveEverywhere || m_pictured || !window() || !isVisible() || width() < 1 || height() < 1)
        return;
    // One at a time: the next once this one is in.
    if (m_grabbing) {
        m_quiet.start(kQuietMs, this);
        return;
    }
    // Items that came since the last picture.
    watch(m_content);
    // Only what is drawn is drawn into the picture: the holder spans what it holds, wherever that reaches.
    const QRectF box = reach(m_content).toAlignedRect();
    if (box.isEmpty()) {
        show({}, {});
        return;
    }
    m_holder->setPosition(box.topLeft());
    m_holder->setSize(box.size());
    m_content->setPosition(-box.topLeft());
    const quint64 generation = m_generation;
    // At the window's own pixels: a picture of the box's size in points would be blown up on a dense screen.
    const qreal ratio = window()->effectiveDevicePixelRatio();
    m_grab = m_holder->grabToImage(QSize(qCeil(box.width() * ratio), qCeil(box.height() * ratio)));
    if (!m_grab)
        return;
    m_grabbing = true;
    connect(m_grab.data(), &QQuickItemGrabResult::ready, this, [this, generation] {
        m_grabbing = false;
        // Let go of the whole drawing once it has done telling of it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_grabbing)
                    m_grab.reset();
            },
            Qt::QueuedConnection);
        if (generation == m_generation)
            show(m_grab->image(), m_holder->position());
        else if (!m_quiet.isActive())
            m_quiet.start(kQuietMs, this);
    });
}

QRectF Still::reach(QQuickItem *item) const
{
    QRectF box;
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible())
            continue;
        box |= child->mapRectToItem(m_content, child->boundingRect());
        box |= reach(child);
    }
    return box;
}

void Still::show(const QImage &drawing, QPointF at)
{
    if (drawnLiveEverywhere)
        return;
    const QRect part = drawing.isNull() ? QRect() : drawnPart(drawing);
    const qreal ratio = part.isEmpty() ? 1 : drawing.width() / m_holder->width();
    m_picture = part.isEmpty() ? QImage() : drawing.copy(part);
    m_pictureRect = QRectF(at + QPointF(part.topLeft()) / ratio, QSizeF(part.size()) / ratio);
    m_pictureChanged = true;
    setPictured(true);
}

void Still::setPictured(bool pictured)
{
    if (pictured == m_pictured)
        return;
    m_pictured = pictured;
    m_veil->setOpacity(pictured ? 0 : 1);
    update();
    emit picturedChanged();
}

void Still::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    m_veil->setSize(now.size());
    m_content->setSize(now.size());
}

void Still::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // Out of sight, as the cells that wait their turn, it keeps no picture: it draws one when it comes back.
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemVisibleHasChanged && !isVisible()))
        heldChanged();
    else if ((change == ItemVisibleHasChanged || change == ItemSceneChange) && !m_pictured
             && !m_quiet.isActive() && !drawnLiveEverywhere)
        m_quiet.start(kQuietMs, this);
}

QSGNode *Still::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (!m_pictured || m_pictureChanged) {
        delete node;
        node = nullptr;
    }
    if (!m_pictured || (!node && m_picture.isNull()))
        return node;
    if (!node) {
        auto *image = window()->createImageNode();
        image->setTexture(window()->createTextureFromImage(m_picture));
        image->setOwnsTexture(true);
        image->setFiltering(QSGTexture::Nearest);
        image->setRect(m_pictureRect);
        node = image;
        m_picture = {};
        m_pictureChanged = false;
    }
    return node;
}

} // namespace fenniq
