#include "ui/pictures/Still.h"

#include <QCoreApplication>
#include <QPainter>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QtMath>

#include <array>
#include <functional>

namespace fenniq {
namespace {

// How long nothing must change before the picture is drawn: longer than a frame of any animation.
constexpr int kQuietMs = 100;

constexpr qreal kAllButOpaque = 0.9999;

// The opacity of a text hidden for the drawing without texts: drawn as nothing, as it is below a unit of any
// drawing's alpha, and no value of a binding of its own, so that one that hides it meanwhile can be told.
constexpr qreal kHidden = 1e-6;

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

// Texts are drawn by the raster engine in linear light, at this gamma, wherever what they are drawn onto is
// opaque; onto a picture that lets something through, they are only laid over it. So a picture can't carry
// them: their pixels that let the video through are laid over each frame by the rule the window's own drawing
// uses.
constexpr double kTextGamma = 1.7;

/// The raster engine's tables between a colour's units and linear light, in 16 steps to a unit: each unit in
/// linear light, in 255ths of 256 widened to 256ths of 256, as the blend takes it; and each step of linear
/// light back to its unit.
struct Gamma {
    static constexpr int kSteps = 16 * 255;
    std::array<quint32, 256> unitToLinear{};
    std::array<quint8, kSteps + 1> linearToUnit{};
    Gamma()
    {
        for (uint unit = 0; unit < 256; ++unit) {
            const double part = double(unit << 4) / kSteps;
            const auto linear = uint(qBound(0, qRound(std::pow(part, kTextGamma) * 255 * 256), 255 * 256));
            unitToLinear[unit] = linear + (linear >> 8);
        }
        for (int step = 0; step <= kSteps; ++step) {
            const double part = double(step) / kSteps;
            const int wide = qRound(qBound(0.0, std::pow(part, 1 / kTextGamma), 1.0) * 255 * 256);
            linearToUnit[step] = quint8((wide + 0x80) >> 8);
        }
    }
};

const Gamma &gamma()
{
    static const Gamma tables;
    return tables;
}

inline uint byOf255(uint value)
{
    return (value + (value >> 8) + 0x80) >> 8;
}

/// Each channel of `pixel` times `alpha` in 255ths, rounded as the raster engine does.
inline QRgb times(QRgb pixel, uint alpha)
{
    return qRgba(byOf255(qRed(pixel) * alpha), byOf255(qGreen(pixel) * alpha), byOf255(qBlue(pixel) * alpha),
                 byOf255(qAlpha(pixel) * alpha));
}

/// `colour`, premultiplied, laid over `under` where a glyph covers `cover` 255ths of the pixel: how the
/// raster engine draws a text onto a pixel that is not opaque, and so how a picture holds it.
inline QRgb laidOver(QRgb under, QRgb colour, int cover)
{
    const QRgb part = times(colour, cover);
    return part + times(under, 255 - qAlpha(part));
}

/// The cover at which `colour` laid over `under` gives `shown`, or 0 if none does. The alpha grows with the
/// cover, so the covers that give its alpha are found by halves, and then those that give every channel.
int coverOf(QRgb under, QRgb colour, QRgb shown)
{
    const auto alphaAt = [&](int cover) { return qAlpha(laidOver(under, colour, cover)); };
    int low = 1;
    int high = 256;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (alphaAt(middle) < qAlpha(shown))
            low = middle + 1;
        else
            high = middle;
    }
    for (int cover = low; cover <= 255 && alphaAt(cover) == qAlpha(shown); ++cover) {
        if (laidOver(under, colour, cover) == shown)
            return cover;
    }
    return 0;
}

/// A text pixel ready to be mixed with what is under it: the colour's share in linear light, for each
/// channel, and the share left to what is under it.
struct Ink {
    std::array<quint16, 3> share;
    quint8 left;
};

Ink inkOf(QRgb colour, int cover)
{
    const Gamma &tables = gamma();
    const auto share = [&](uint unit) { return quint16(byOf255(tables.unitToLinear[unit] * cover)); };
    return {{share(qRed(colour)), share(qGreen(colour)), share(qBlue(colour))}, quint8(255 - cover)};
}

/// The pixel of `ink` mixed with `under`, in linear light.
inline QRgb inkedOver(QRgb under, const Ink &ink)
{
    const Gamma &tables = gamma();
    const auto channel = [&](uint share, uint was) {
        uint blend = share + byOf255(tables.unitToLinear[was] * ink.left);
        blend -= blend >> 8;
        return uint(tables.linearToUnit[blend >> 4]);
    };
    return qRgb(channel(ink.share[0], qRed(under)), channel(ink.share[1], qGreen(under)),
                channel(ink.share[2], qBlue(under)));
}

/// `colour` onto an opaque pixel, as the window's own drawing does it: the colour, laid over plainly, then
/// mixed with what was there by the glyph's cover in linear light.
inline QRgb inkedOver(QRgb under, QRgb colour, int cover)
{
    if (cover == 255)
        return laidOver(under, colour, 255);
    if (under == colour)
        return under;
    const QRgb plain = qAlpha(colour) == 255 ? colour : colour + times(under, 255 - qAlpha(colour));
    return inkedOver(under, inkOf(plain, cover));
}

/// `colour` as the raster engine draws it at `opacity`, premultiplied.
QRgb drawnColour(const QColor &colour, qreal opacity)
{
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    QPainter painter(&pixel);
    painter.setOpacity(opacity);
    painter.fillRect(pixel.rect(), colour);
    painter.end();
    return pixel.pixel(0, 0);
}

/// Lays a picture over each frame in the software renderer, and over it the pixels of its texts that let the
/// video through, each as the raster engine would draw it onto what is under it now.
class StillNode : public QSGRenderNode {
public:
    StillNode(QQuickWindow *window, QImage picture, QList<Still::Glyph> glyphs, const QRectF &rect)
        : m_window(window)
        , m_picture(std::move(picture))
        , m_glyphs(std::move(glyphs))
        , m_rect(rect)
    {
        m_inks.reserve(m_glyphs.size());
        for (const Still::Glyph &glyph : std::as_const(m_glyphs)) {
            m_inks.append(inkOf(glyph.colour, glyph.cover));
            m_box |= QRect(glyph.x, glyph.y, 1, 1);
        }
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_rect; }

    void render(const RenderState *state) override
    {
        auto *painter = static_cast<QPainter *>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        const QRegion *clip = state->clipRegion();
        if (clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setTransform(matrix()->toTransform());
        const qreal opacity = inheritedOpacity();
        painter->setOpacity(opacity);
        auto *target = painter->device()->devType() == QInternal::Image
                           ? static_cast<QImage *>(painter->device())
                           : nullptr;
        const QTransform device = painter->deviceTransform();
        // The glyph pixels are laid over the target's pixels one for one. Turned, scaled by a parent, or onto
        // a target that isn't an image, the picture is drawn with them in, as it was drawn.
        const QRectF onTarget = device.mapRect(m_rect);
        const bool oneForOne = target && target->depth() == 32 && device.type() <= QTransform::TxScale
                               && device.m11() > 0 && device.m22() > 0
                               && qAbs(onTarget.width() - m_picture.width()) < 0.5
                               && qAbs(onTarget.height() - m_picture.height()) < 0.5;
        painter->drawImage(m_rect, oneForOne ? m_picture : whole());
        if (m_glyphs.isEmpty() || !oneForOne)
            return;
        const QPointF corner = device.map(m_rect.topLeft());
        const QPoint origin(qRound(corner.x()), qRound(corner.y()));
        // Only the pixels the renderer draws now: within the target, its clip and what the texts cover.
        QRegion region(target->rect() & m_box.translated(origin));
        if (painter->hasClipping())
            region &= device.map(painter->clipRegion());
        if (region.isEmpty())
            return;
        const QRect within = region.boundingRect();
        const bool oneRect = region.rectCount() == 1;
        // Under a fading parent the texts were drawn plainly, at its opacity.
        const int alpha = qRound(opacity * 255);
        // Bits, not scan lines: these are written in place, and the target must not be copied for it.
        auto *bits = const_cast<uchar *>(target->constBits());
        const qsizetype line = target->bytesPerLine();
        const QList<Still::Glyph> &glyphs = m_glyphs;
        const QList<Ink> &inks = m_inks;
        for (qsizetype index = 0; index < glyphs.size(); ++index) {
            const Still::Glyph &glyph = glyphs[index];
            const int x = origin.x() + glyph.x;
            const int y = origin.y() + glyph.y;
            if (x < within.left() || x > within.right() || y < within.top() || y > within.bottom()
                || (!oneRect && !region.contains(QPoint(x, y))))
                continue;
            QRgb &pixel = reinterpret_cast<QRgb *>(bits + y * line)[x];
            if (alpha < 255)
                pixel = laidOver(pixel, times(glyph.colour, alpha), glyph.cover);
            else if (qAlpha(pixel) != 255)
                pixel = laidOver(pixel, glyph.colour, glyph.cover);
            else if (qAlpha(glyph.colour) != 255)
                pixel = inkedOver(pixel, glyph.colour, glyph.cover);
            else if (glyph.cover == 255)
                pixel = glyph.colour;
            else if (pixel != glyph.colour)
                pixel = inkedOver(pixel, inks[index]);
        }
    }

private:
    /// The picture with the glyph pixels laid in, as the holder was drawn; made the first time it is needed.
    const QImage &whole()
    {
        if (m_whole.isNull() && !m_glyphs.isEmpty()) {
            m_whole = m_picture;
            for (const Still::Glyph &glyph : std::as_const(m_glyphs)) {
                QRgb &pixel = reinterpret_cast<QRgb *>(m_whole.scanLine(glyph.y))[glyph.x];
                pixel = laidOver(pixel, glyph.colour, glyph.cover);
            }
        }
        return m_glyphs.isEmpty() ? m_picture : m_whole;
    }

    QQuickWindow *m_window;
    QImage m_picture;
    QImage m_whole;
    QList<Still::Glyph> m_glyphs;
    // For each glyph pixel, its ink, where its colour is opaque.
    QList<Ink> m_inks;
    // What the glyph pixels span, in the picture's pixels.
    QRect m_box;
    QRectF m_rect;
};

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
    m_content->setOpacity(drawnLiveEverywhere ? 1 : kAllButOpaque);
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
    for (Still *still : std::as_const(everyStill())) {
        // Live everywhere, it is the plain item it stands for, drawn as if it weren't there.
        still->m_content->setOpacity(live ? 1 : kAllButOpaque);
        still->heldChanged();
    }
}

void Still::heldChanged()
{
    // Its own hiding of the texts is no change; anything else brings them back before the live drawing.
    if (m_hidingTexts)
        return;
    hideTexts(false);
    ++m_generation;
    setPictured(false, false);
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
        show({}, {}, {}, true);
        return;
    }
    m_holder->setPosition(box.topLeft());
    m_holder->setSize(box.size());
    m_content->setPosition(-box.topLeft());
    const quint64 generation = m_generation;
    grabHolder([this, generation](const QImage &drawing) {
        if (generation != m_generation) {
            if (!m_quiet.isActive())
                m_quiet.start(kQuietMs, this);
        } else if (window()
                   && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
            drawBare(drawing, generation);
        } else {
            show(drawing, {}, m_holder->position(), true);
        }
    });
}

bool Still::grabHolder(const std::function<void(const QImage &)> &then)
{
    // At the window's own pixels: a picture of the box's size in points would be blown up on a dense screen.
    const qreal ratio = window()->effectiveDevicePixelRatio();
    m_grab =
        m_holder->grabToImage(QSize(qCeil(m_holder->width() * ratio), qCeil(m_holder->height() * ratio)));
    if (!m_grab)
        return false;
    m_grabbing = true;
    connect(m_grab.data(), &QQuickItemGrabResult::ready, this, [this, then] {
        m_grabbing = false;
        // Kept until it has done telling of it, even where `then` asks for the next drawing.
        const QSharedPointer<QQuickItemGrabResult> grab = m_grab;
        // Let go of the whole drawing once it has done telling of it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_grabbing)
                    m_grab.reset();
            },
            Qt::QueuedConnection);
        then(grab->image());
    });
    return true;
}

void Still::drawBare(const QImage &drawing, quint64 generation)
{
    // Shown meanwhile, so that the texts can go from the window too while the holder is drawn without them.
    show(drawing, {}, m_holder->position(), false);
    hideTexts(true);
    const bool asked = grabHolder([this, drawing, generation](const QImage &bare) {
        hideTexts(false);
        if (generation == m_generation)
            show(drawing, bare, m_holder->position(), true);
        else if (!m_quiet.isActive())
            m_quiet.start(kQuietMs, this);
    });
    if (!asked) {
        hideTexts(false);
        show(drawing, {}, m_holder->position(), true);
    }
}

void Still::hideTexts(bool hide)
{
    if (hide == !m_hiddenTexts.isEmpty())
        return;
    m_hidingTexts = true;
    if (hide) {
        const std::function<void(QQuickItem *)> hideIn = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->inherits("QQuickText") && child->opacity() > 0) {
                    m_hiddenTexts.append({child, child->opacity()});
                    child->setOpacity(kHidden);
                }
                hideIn(child);
            }
        };
        hideIn(m_content);
    } else {
        // A text whose own binding has set it meanwhile keeps what it was set to, even if that hides it.
        for (const auto &[text, opacity] : std::as_const(m_hiddenTexts)) {
            if (text && text->opacity() == kHidden)
                text->setOpacity(opacity);
        }
        m_hiddenTexts.clear();
    }
    m_hidingTexts = false;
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

void Still::show(const QImage &drawing, const QImage &bare, QPointF at, bool settled)
{
    if (drawnLiveEverywhere)
        return;
    const QRect part = drawing.isNull() ? QRect() : drawnPart(drawing);
    const qreal ratio = part.isEmpty() ? 1 : drawing.width() / m_holder->width();
    m_picture =
        part.isEmpty() ? QImage() : drawing.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_glyphs.clear();
    if (!m_picture.isNull() && bare.size() == drawing.size())
        separateTexts(bare.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied), part.topLeft(),
                      ratio);
    m_pictureRect = QRectF(at + QPointF(part.topLeft()) / ratio, QSizeF(part.size()) / ratio);
    m_pictureChanged = true;
    update();
    setPictured(true, settled);
}

void Still::separateTexts(const QImage &bare, QPoint origin, qreal ratio)
{
    // Each text with its colour as it was drawn into the picture, under what it holds stands at, and as the
    // window draws it, and the pixels it may cover. A text that fades, or stands in what fades, is drawn
    // plainly on the window too, and its pixels stay as they are.
    struct HeldText {
        QRgb drawn;
        QRgb live;
        QRect area;
        bool faded;
    };
    QList<HeldText> texts;
    const std::function<void(QQuickItem *, qreal)> inksIn = [&](QQuickItem *item, qreal opacity) {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible())
                continue;
            const qreal own = opacity * child->opacity();
            if (child->inherits("QQuickText")) {
                const auto colour = child->property("color").value<QColor>();
                const QRectF box = child->mapRectToItem(m_holder, child->boundingRect());
                const QRect area = QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect();
                texts.append({drawnColour(colour, kAllButOpaque), drawnColour(colour, 1),
                              area.translated(-origin), own < 1});
            }
            inksIn(child, own);
        }
    };
    inksIn(m_content, 1);
    for (int y = 0; y < m_picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_picture.scanLine(y));
        const auto *under = reinterpret_cast<const QRgb *>(bare.constScanLine(y));
        for (int x = 0; x < m_picture.width(); ++x) {
            if (line[x] == under[x])
                continue;
            // The text and the cover that give this pixel over what lies under the texts: the topmost text
            // whose box holds it first, then those it may stand just beyond.
            const HeldText *found = nullptr;
            int cover = 0;
            bool faded = false;
            for (const int margin : {0, 2}) {
                for (auto text = texts.crbegin(); text != texts.crend() && !found && !faded; ++text) {
                    if (!text->area.adjusted(-margin, -margin, margin, margin).contains(x, y))
                        continue;
                    faded = text->faded;
                    if (faded)
                        break;
                    cover = coverOf(under[x], text->drawn, line[x]);
                    if (cover > 0)
                        found = &*text;
                }
                if (found || faded)
                    break;
            }
            if (!found)
                continue;
            if (qAlpha(under[x]) == 255 || (cover == 255 && qAlpha(found->live) == 255)) {
                line[x] = inkedOver(under[x], found->live, cover);
            } else {
                line[x] = under[x];
                m_glyphs.append({x, y, found->live, cover});
            }
        }
    }
}

void Still::setPictured(bool pictured, bool settled)
{
    if (pictured == m_pictured && settled == m_settled)
        return;
    const bool was = this->pictured();
    m_settled = settled;
    if (pictured != m_pictured) {
        m_pictured = pictured;
        m_veil->setOpacity(pictured ? 0 : 1);
        update();
    }
    if (was != this->pictured())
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
        if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
            node = new StillNode(window(), m_picture, std::exchange(m_glyphs, {}), m_pictureRect);
        } else {
            auto *image = window()->createImageNode();
            image->setTexture(window()->createTextureFromImage(m_picture));
            image->setOwnsTexture(true);
            image->setFiltering(QSGTexture::Nearest);
            image->setRect(m_pictureRect);
            node = image;
        }
        m_picture = {};
        m_pictureChanged = false;
    }
    return node;
}

} // namespace fenniq
