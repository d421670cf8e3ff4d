#include "ui/pictures/ViewPicture.h"

#include "service/pictures/ImageTools.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickItemGrabResult>

namespace fenniq {
namespace {

/// `picture` with clear corners outside the outline of `radius`. The software scene graph draws an item
/// onto an opaque black ground, where what is clear turns black: each pixel there holds the item's colour
/// already weighed by its cover, and wants only the cover back, as the outline gives it. A picture that has
/// an alpha channel of its own keeps it.
QImage withClearCorners(const QImage &picture, qreal radius)
{
    if (picture.isNull() || picture.hasAlphaChannel() || radius <= 0)
        return picture;
    QImage outline(picture.size(), QImage::Format_ARGB32_Premultiplied);
    outline.fill(Qt::white);
    outline = rounded(outline, radius).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        const auto *cover = reinterpret_cast<const QRgb *>(outline.constScanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int alpha = qAlpha(cover[x]);
            const QRgb pixel = line[x];
            line[x] = qRgba(std::min(qRed(pixel), alpha), std::min(qGreen(pixel), alpha),
                            std::min(qBlue(pixel), alpha), alpha);
        }
    }
    return result;
}

} // namespace

void ViewPicture::take(QQuickItem *item, const QJSValue &done)
{
    QQmlEngine *engine = item ? qmlEngine(item) : nullptr;
    if (!engine)
        return;
    const auto hand = [done, engine](const QImage &picture) {
        if (const QJSValue result = done.call({engine->toScriptValue(QVariant::fromValue(picture))});
            result.isError())
            qWarning().noquote() << "A view's picture was not taken in:" << result.toString();
    };
    const qreal perPoint = item->property("pixelsPerPoint").toReal();
    const qreal scale = perPoint > 0 ? perPoint : 1;
    const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage((item->size() * scale).toSize());
    // Without a window to draw in, or a size, there is no picture, and the page says the save failed.
    if (!grab)
        return hand(QImage());
    const qreal radius = item->property("radius").toReal() * scale;
    // The connection keeps the grab until it is ready, or until the item goes.
    QObject::connect(
        grab.data(), &QQuickItemGrabResult::ready, item,
        [grab, radius, hand] { hand(withClearCorners(grab->image(), radius)); }, Qt::SingleShotConnection);
}

} // namespace fenniq
