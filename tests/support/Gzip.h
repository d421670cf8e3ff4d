#pragma once

#include <QByteArray>

namespace fenniq::test {

/// `plain` as a gzip stream, as a server sends it with "Content-Encoding: gzip".
QByteArray gzip(const QByteArray &plain);

} // namespace fenniq::test
