#pragma once

#include <QByteArray>

#include <memory>

namespace fenniq {

/// Inflates a gzip or zlib stream piece by piece as it arrives, and stops at a number of bytes: what a small
/// answer inflates to can be a thousand times its size.
class Inflater {
public:
    Inflater();
    ~Inflater();
    Q_DISABLE_COPY_MOVE(Inflater)

    /// Appends what `input` inflates to onto `output`. False when the stream is damaged, or when `output`
    /// would grow past `limit`; it stops at once then.
    bool inflate(QByteArrayView input, QByteArray &output, qint64 limit);
    /// Whether the stream has come to its end.
    bool isWhole() const { return m_isWhole; }

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
    bool m_isWhole = false;
};

} // namespace fenniq
