/*
 * Paints sample pictures from a kind, a number, a caption and a time. The number alone picks
 * colours, features or scene, so the same arguments give the same picture again. Scenes come from
 * the demo clips, while avatars, badges and icons are drawn here over colours derived from the
 * number. Captions go on last, through a painter of their own, and are left out when there is no
 * QGuiApplication. A null image tells the caller that nothing could be painted.
 */
#include "demo-service/pictures/Artwork.h"

#include "demo-clips/Clip.h"
#include "demo-clips/Scene.h"
#include "demo-clips/scenes/Canvas.h"
#include "pictures/Painter.h"

#include <QGuiApplication>

#include <algorithm>

namespace fenniq::demo {
namespace {

/// Writes the caption's first line above `y` and its second, smaller, below.
void write(QImage &image, const QString &caption, int y, int size, Qt::Alignment alignment)
{
    if (caption.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QPainter painter(&image);
    const auto line = [&](const QString &text, int top, int pixelSize, QFont::Weight weight) {
        QFont font("Noto Sans CJK SC", -1, weight);
        font.setPixelSize(pixelSize);
        painter.setFont(font);
        // Leaves an eighteenth of the width free on both sides: at 840 the box starts at 46 and is
        // 746 wide.
        const QRect box(image.width() / 18, top, image.width() * 8 / 9, size * 3 / 2);
        // A dark copy two pixels lower goes first, so that white text stands out on light
        // pictures.
        painter.setPen(faded(Qt::black, 0.25));
        painter.drawText(box.translated(0, 2), int(alignment | Qt::AlignVCenter), text);
        painter.setPen(Qt::white);
        painter.drawText(box, int(alignment | Qt::AlignVCenter), text);
    };
    const QString second = caption.section('\n', 1);
    // A single line is centred on y: at size 56 its box starts 42 above and is 84 high. With a
    // second line it starts 70 above, which centres it 28 above y and leaves the space below y to
    // the smaller line.
    line(caption.section('\n', 0, 0), y - size * (second.isEmpty() ? 3 : 5) / 4, size, QFont::Bold);
    line(second, y, size / 2, QFont::Normal);
}

// Neighbouring numbers lie 47 degrees apart, and since 47 and 360 share no factor, hues repeat
// only after 360 numbers. Number 1 gives 67, and its lower colour 42, as 335 on is 25 back without
// going negative. The number must not be negative, and the saturation at most 210 to leave room
// for the 45 added.
QBrush wash(int number, int saturation, double height)
{
    const int hue = (number % 360 * 47 + 20) % 360;
    return vertical(0, QColor::fromHsv(hue, saturation, 255), height,
                    QColor::fromHsv((hue + 335) % 360, saturation + 45, 225));
}

/// A small animal's face: a cat, a bear or a rabbit.
QImage avatar(int number)
{
    constexpr QRgb furs[] = {0xfff6ea, 0xf2b880, 0xffffff, 0xd9dde8, 0xffe0a3};
    // Five furs and three kinds of ears combine into 15 faces: number 7 has the white fur and a
    // bear's ears.
    const QColor fur(furs[size_t(number) % std::size(furs)]);
    const QColor ink(0x3a2a3f);
    const QColor blush(0xffa3ac);

    QImage image(192, 192, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), wash(number + 5, 110, image.height()));
    painter.setPen(Qt::NoPen);
    // From here on coordinates are relative to the middle of the face, so the background has to be
    // filled before.
    painter.translate(96, 112);
    const auto oval = [&](const QColor &colour, QPointF centre, double rx, double ry) {
        painter.setBrush(colour);
        painter.drawEllipse(centre, rx, ry);
    };
    // Ears are painted before the head, which covers their roots. Each is drawn in fur and then
    // again at 0.55 of the size in pink.
    for (const double side : {-1, 1}) {
        for (const auto &[colour, size] : {std::pair(fur, 1.0), std::pair(blush, 0.55)}) {
            if (number % 3 == 0) {
                const QPointF ear(side * 38, -42);
                painter.setBrush(colour);
                painter.drawPolygon(QPolygonF{ear + QPointF(side * 14, -30) * size,
                                              ear + QPointF(side * 18, 24) * size,
                                              ear + QPointF(side * -28, 0) * size});
            } else if (number % 3 == 1) {
                oval(colour, {side * 42, -42}, 20 * size, 20 * size);
            } else {
                oval(colour, {side * 24, -58}, 14 * size, 36 * size);
            }
        }
    }
    // The body is centred just below the picture's edge, so only its shoulders show.
    oval(fur.darker(106), {0, 84}, 50, 46);
    oval(fur, {0, 0}, 62, 52);
    oval(ink, {0, 9}, 5, 3.5);
    for (const double side : {-1, 1}) {
        oval(ink, {side * 24, -2}, 5.5, 7);
        oval(Qt::white, {side * 24 + 2, -5}, 2, 2);
        oval(faded(blush, 0.7), {side * 39, 15}, 10, 6);
    }
    painter.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in sixteenths of a degree, anticlockwise. From 195 over 150 degrees is the
    // lower part of a circle, and two of these side by side make the mouth.
    for (const double left : {-12, 0})
        painter.drawArc(QRectF(left, 9, 12, 12), 195 * 16, 150 * 16);
    return image;
}

QImage badge(int number, const QString &caption)
{
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash(number, 170, image.height()));
    painter.drawRoundedRect(image.rect(), 24, 24);
    // An image can have only one active painter, and write() opens another.
    painter.end();
    write(image, caption, 46, caption.size() > 1 ? 36 : 56, Qt::AlignHCenter);
    return image;
}

/// An icon of the icon font on a washed, rounded square, drawn as the app's own icons are.
QImage icon(int number, const QString &glyph)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    // Built on the first call that gets past the check above, then kept for all later icons.
    static const pictures::Painter painter(FENNIQ_ICON_NAMES, QDir());
    const auto colour = [&](int saturation, int shift) {
        // The same hues as in wash(), so an icon matches a badge of its number.
        return QColor::fromHsv((number % 360 * 47 + 20 + shift) % 360, saturation, 245).name();
    };
    try {
        return painter.paint({.name = "icon",
                              .size = {32, 32},
                              .layers = {{"box", {colour(150, 0) + '>' + colour(215, 335), "9"}},
                                         {"glyph", {glyph, "#FFFFFF", "19"}}}});
    } catch (const pictures::Error &) {
        return {};
    }
}

/// A scene 840 wide with its caption on a shade at the left, the caption's size kept to the height.
QImage banner(int number, const QString &caption, double time, int height)
{
    QImage image = Scene(number, {840, height}).frame(time);
    QLinearGradient shade(0, 0, 600, 0);
    shade.setStops({{0, faded(0x140830, caption.isEmpty() ? 0 : 0.6)}, {1, faded(0x140830, 0)}});
    QPainter(&image).fillRect(image.rect(), shade);
    // The heights in use, 224, 360 and 560, all give 56; only a banner lower than 224 would get
    // smaller text.
    write(image, caption, height / 2, std::min(56, height / 4), Qt::AlignLeft);
    return image;
}

} // namespace

QImage artwork(const QString &kind, int number, const QString &caption, double time)
{
    if (kind == "avatar")
        return avatar(number);
    if (kind == "badge")
        return badge(number, caption);
    if (kind == "icon")
        return icon(number, caption);
    if (kind == "banner")
        return banner(number, caption, time, 360);
    if (kind == "strip")
        return banner(number, caption, time, 224);
    if (kind == "board")
        return banner(number, caption, time, 560);
    // A cover takes the size of the clip with its number and ignores the caption.
    if (kind == "cover")
        return Scene(number, Clip{number}.size()).frame(time);
    if (kind != "poster")
        return {};
    QImage poster = Scene(number, {600, 1300}).frame(time);
    write(poster, caption, 1060, 54, Qt::AlignHCenter);
    return poster;
}

} // namespace fenniq::demo
