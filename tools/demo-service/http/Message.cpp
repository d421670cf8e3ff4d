/*
 * Makes replies from files, read whole into memory, and compares request paths with patterns.
 */
#include "demo-service/http/Message.h"

#include <QFile>

namespace fenniq::demo {

Reply Reply::file(QByteArray type, const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? bytes(std::move(type), file.readAll()) : error(404);
}

bool matches(const QString &pattern, const QString &path)
{
    return pattern.endsWith('*') ? path.startsWith(QStringView(pattern).chopped(1)) : path == pattern;
}

} // namespace fenniq::demo
