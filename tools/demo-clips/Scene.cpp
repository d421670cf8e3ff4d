/*
 * Looks up a clip's number in one table, whose rows pair a painting function with a palette and an
 * accent, and lets that function paint the frame. Each frame gets a new image and a new Canvas,
 * but the layers that don't move stay in the Scene, which lends them to every canvas. The first
 * frame fills these layers and later frames take them up in the same order, so the frames of a
 * clip are cheapest from a single Scene.
 */
#include "demo-clips/Scene.h"

#include "demo-clips/Clip.h"
#include "demo-clips/scenes/Scenes.h"

namespace fenniq::demo {
namespace {

constexpr Light sunset{0x2b1b5a, 0xd9587a, 0xffc178, 0xfff1c9, 0x23103c, false};
constexpr Light ember{0x35236b, 0xe8705a, 0xffd27a, 0xfff4cf, 0x2c1433, false};
constexpr Light grape{0x1d1450, 0x8247b5, 0xffa3b8, 0xffe9e0, 0x190c38, false};
constexpr Light berry{0x5a4aa8, 0xf08bb4, 0xffd9c2, 0xfffaf0, 0x45276b, false};
constexpr Light dawn{0x2f4f96, 0xb48ec4, 0xffd3a5, 0xfffbe6, 0x222a55, false};
constexpr Light mint{0x1f6f8b, 0x6cc3b8, 0xf6f3cd, 0xffffff, 0x0b3540, false};
constexpr Light azure{0x1559b7, 0x4fa8e8, 0xd5f2fa, 0xffffff, 0x083a6b, false};
constexpr Light gold{0x7a3f2b, 0xe0923f, 0xffe3a1, 0xfffbe8, 0x33170f, false};
constexpr Light midnight{0x050a24, 0x122659, 0x3f6aa6, 0xeaf2ff, 0x040818, true};
constexpr Light violet{0x0c0626, 0x2c1660, 0x8a4a9c, 0xffeaf6, 0x09041c, true};
constexpr Light lagoon{0x03111f, 0x08364a, 0x26808a, 0xe6fff7, 0x020d14, true};
constexpr Light frost{0x101f4a, 0x35599a, 0xa6c6ec, 0xffffff, 0x0a1533, true};

// A row of the table, whose place is the clip's number: 9 * 2 + 4 = 22 is the city in violet. The
// accent is 0 for hills and sea, which don't read it.
struct Look {
    void (*paint)(Canvas &);
    Light light;
    QRgb accent;
};

// clang-format off
constexpr Look looks[Clip::count + 1] = {
    {hills, sunset, 0}, {aurora, lagoon, 0x4dffb0}, {sea, ember, 0}, {bokeh, violet, 0xffa94d},
    {city, midnight, 0xffd27f}, {snowfall, frost, 0xffffff}, {lanterns, midnight, 0xffa040},
    {blossom, dawn, 0xffb7d0}, {balloons, dawn, 0xff6b6b},

    {hills, mint, 0}, {aurora, violet, 0xb478ff}, {sea, azure, 0}, {bokeh, midnight, 0x4db8ff},
    {city, sunset, 0xffe0a0}, {fireflies, lagoon, 0xd9ff66}, {lanterns, lagoon, 0xffb84d},
    {blossom, midnight, 0xff7a9c}, {balloons, azure, 0xffb52e},

    {hills, grape, 0}, {aurora, midnight, 0x52d9ff}, {sea, midnight, 0}, {bokeh, grape, 0xff7ab8},
    {city, violet, 0x8fe3ff}, {snowfall, berry, 0xffffff}, {lanterns, grape, 0xffa64d},
    {blossom, azure, 0xffc233}, {balloons, ember, 0x2ec4b6},

    {hills, frost, 0}, {aurora, midnight, 0xff6fae}, {sea, berry, 0}, {bokeh, lagoon, 0xb8f05a},
    {city, dawn, 0xfff0c2}, {fireflies, gold, 0xffe9a3}, {lanterns, violet, 0xff8a47},
    {blossom, mint, 0xfff3f0}, {balloons, violet, 0xff8f4d},

    {bokeh, gold, 0xffc04d},
};
// clang-format on

} // namespace

QImage Scene::frame(double time)
{
    const Look &look = looks[size_t(m_clip) % std::size(looks)];
    // The pixels start out undefined, so a scene has to cover the whole picture.
    QImage image(m_size, QImage::Format_RGB32);
    Canvas canvas(image, m_stills, {look.light, QColor(look.accent), m_clip}, time);
    look.paint(canvas);
    // The painter must let go of the image first, since the canvas is destroyed only after the
    // return value is made.
    canvas.painter.end();
    return image;
}

} // namespace fenniq::demo
