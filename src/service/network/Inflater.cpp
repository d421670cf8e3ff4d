#include "service/network/Inflater.h"

#include <zlib.h>

namespace fenniq {
namespace {

constexpr qint64 kPieceBytes = 64 << 10;
/// Lets zlib read the header and take gzip or zlib alike.
constexpr int kEitherHeader = MAX_WBITS + 32;

} // namespace

struct Inflater::Stream : z_stream {};

Inflater::Inflater()
    : m_stream(std::make_unique<Stream>())
{
    inflateInit2(m_stream.get(), kEitherHeader);
}

Inflater::~Inflater()
{
    inflateEnd(m_stream.get());
}

bool Inflater::inflate(QByteArrayView input, QByteArray &output, qint64 limit)
{
    z_stream &stream = *m_stream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.data()));
    stream.avail_in = uInt(input.size());
    while (stream.avail_in > 0) {
        // A member that has ended may be followed by another one.
        if (m_isWhole && inflateReset(&stream) != Z_OK)
            return false;
        m_isWhole = false;
        const qint64 start = output.size();
        // One byte more than the limit allows shows that the stream goes past it.
        const qint64 room = std::min(kPieceBytes, limit - start + 1);
        output.resize(start + room);
        stream.next_out = reinterpret_cast<Bytef *>(output.data() + start);
        stream.avail_out = uInt(room);
        const int result = ::inflate(&stream, Z_NO_FLUSH);
        output.resize(start + room - stream.avail_out);
        if (output.size() > limit || (result != Z_OK && result != Z_STREAM_END))
            return false;
        m_isWhole = result == Z_STREAM_END;
    }
    return true;
}

} // namespace fenniq
