/*
 * Compresses a whole byte array in a single zlib call, for tests that need a gzip body.
 */
#include "support/Gzip.h"

#include <zlib.h>

namespace fenniq::test {

QByteArray gzip(const QByteArray &plain)
{
    z_stream stream{};
    // The 16 added to the window bits selects gzip's header and trailer instead of zlib's.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst case, so one call with Z_FINISH has room enough.
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(plain.size()))), 0);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.data()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

} // namespace fenniq::test
