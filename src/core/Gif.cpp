#include "core/Gif.h"

#include <QDataStream>
#include <QHash>

#include <bit>

namespace fenniq {
namespace {

/// The pixels as LZW codes, each as wide as the table then needs.
QByteArray pixelCodes(const QImage &indexed)
{
    constexpr quint32 clear = 256;
    constexpr quint32 end = 257;
    constexpr quint32 lastCode = 4095;
    QHash<quint32, quint32> table; // From a code and the pixel after it to the code for both.
    const auto highestCode = [&] { return end + quint32(table.size()); };
    QByteArray bytes;
    quint32 pending = 0;
    int pendingBits = 0;
    const auto put = [&](quint32 code) {
        pending |= code << pendingBits;
        for (pendingBits += int(std::bit_width(highestCode())); pendingBits >= 8;
             pendingBits -= 8, pending >>= 8)
            bytes.append(char(pending));
    };

    put(clear);
    quint32 run = indexed.constScanLine(0)[0];
    for (int i = 1; i < indexed.width() * indexed.height(); ++i) {
        const quint32 pixel = indexed.constScanLine(i / indexed.width())[i % indexed.width()];
        if (const quint32 longer = table.value(run << 8 | pixel)) {
            run = longer;
            continue;
        }
        put(run);
        table.insert(run << 8 | pixel, highestCode() + 1);
        if (highestCode() == lastCode) {
            put(clear);
            table.clear();
        }
        run = pixel;
    }
    put(run);
    table.insert(~0u, 0); // The reader counts an entry for the last run too.
    put(end);
    return bytes.append(char(pending));
}

} // namespace

QByteArray animatedGif(const QList<AnimationFrame> &frames)
{
    QByteArray gif;
    QDataStream out(&gif, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto raw = [&](const QByteArray &bytes) { out.writeRawData(bytes.constData(), int(bytes.size())); };
    const auto size = [&] {
        out << quint16(frames.first().image.width()) << quint16(frames.first().image.height());
    };

    raw("GIF89a");
    size();
    raw(QByteArray::fromHex("70 00 00")); // No global colour table.
    raw(QByteArray::fromHex("21 ff 0b") + "NETSCAPE2.0" + QByteArray::fromHex("03 01 0000 00")); // Loop.
    for (const auto &[frame, delayMs] : frames) {
        const QImage indexed =
            frame.convertToFormat(QImage::Format_Indexed8, Qt::OrderedDither | Qt::PreferDither);
        const QList<QRgb> colours = indexed.colorTable();
        const auto clear = std::ranges::find_if(colours, [](QRgb colour) { return qAlpha(colour) == 0; });
        // A frame with clear pixels is wiped before the next one is drawn.
        raw(QByteArray::fromHex(clear == colours.end() ? "21 f9 04 00" : "21 f9 04 09"));
        out << quint16(delayMs / 10) << quint8(clear - colours.begin());
        raw(QByteArray::fromHex("00 2c 0000 0000"));
        size();
        out << quint8(0x87); // A table of 256 colours follows.
        for (int i = 0; i < 256; ++i)
            out << quint8(qRed(colours.value(i))) << quint8(qGreen(colours.value(i)))
                << quint8(qBlue(colours.value(i)));
        out << quint8(8);
        const QByteArray codes = pixelCodes(indexed);
        for (qsizetype at = 0; at < codes.size(); at += 255) {
            const QByteArray block = codes.mid(at, 255);
            raw(char(block.size()) + block);
        }
        out << quint8(0);
    }
    raw(";");
    return gif;
}

} // namespace fenniq
