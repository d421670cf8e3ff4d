/*
 * Writes an animated GIF byte by byte: a header, a loop instruction, then each frame with its
 * delay, colour table and pixels. The frame list must not be empty, and as the first frame's size
 * is written for all, the others must share it.
 */
#include "demo-service/pictures/Gif.h"

#include <QDataStream>

namespace fenniq::demo {
namespace {

/// The pixels as 9-bit LZW codes that compress nothing: the table is cleared before codes would grow.
QByteArray pixelCodes(const QImage &indexed)
{
    constexpr quint32 clear = 256;
    constexpr quint32 end = 257;
    QByteArray bytes;
    quint32 pending = 0;
    int pendingBits = 0;
    // Codes are packed from the lowest bit up. Clear (256) followed by pixel 5 gives the bytes 00
    // and 0b and leaves two bits pending for the next code.
    const auto put = [&](quint32 code) {
        pending |= code << pendingBits;
        for (pendingBits += 9; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
            bytes.append(char(pending));
    };
    for (int i = 0; i < indexed.width() * indexed.height(); ++i) {
        // A decoder adds a table entry for each code after the first and widens its codes when
        // entry 511 is filled. From 258 on, 250 pixels reach only 506, so 9 bits stay right.
        if (i % 250 == 0)
            put(clear);
        put(indexed.constScanLine(i / indexed.width())[i % indexed.width()]);
    }
    put(end);
    return bytes.append(char(pending));
}

} // namespace

QByteArray animatedGif(const QList<QImage> &frames, std::chrono::milliseconds frameTime)
{
    QByteArray gif;
    QDataStream out(&gif, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto raw = [&](const QByteArray &bytes) { out.writeRawData(bytes.constData(), int(bytes.size())); };
    const auto size = [&] { out << quint16(frames.first().width()) << quint16(frames.first().height()); };

    raw("GIF89a");
    size();
    raw(QByteArray::fromHex("70 00 00")); // No global colour table.
    raw(QByteArray::fromHex("21 ff 0b") + "NETSCAPE2.0" + QByteArray::fromHex("03 01 0000 00")); // Loop.
    for (const QImage &frame : frames) {
        const QImage indexed =
            frame.convertToFormat(QImage::Format_Indexed8, Qt::OrderedDither | Qt::PreferDither);
        raw(QByteArray::fromHex("21 f9 04 00"));
        // GIF counts delays in hundredths of a second: 200 ms become 20, and less than 10 ms
        // become 0.
        out << quint16(frameTime.count() / 10);
        raw(QByteArray::fromHex("00 00 2c 0000 0000"));
        size();
        out << quint8(0x87); // A table of 256 colours follows.
        const QList<QRgb> colours = indexed.colorTable();
        // value() gives black beyond the end of a shorter table, so 256 entries are written in any
        // case.
        for (int i = 0; i < 256; ++i)
            out << quint8(qRed(colours.value(i))) << quint8(qGreen(colours.value(i)))
                << quint8(qBlue(colours.value(i)));
        out << quint8(8);
        const QByteArray codes = pixelCodes(indexed);
        // Data goes in blocks of at most 255 bytes, each after its length: 600 bytes make 255, 255
        // and 90. The zero length below ends the frame.
        for (qsizetype at = 0; at < codes.size(); at += 255) {
            const QByteArray block = codes.mid(at, 255);
            raw(char(block.size()) + block);
        }
        out << quint8(0);
    }
    raw(";");
    return gif;
}

} // namespace fenniq::demo
