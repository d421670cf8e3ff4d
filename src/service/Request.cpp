#include "service/Request.h"

namespace fenniq {

Request Request::read(const QString &path, const QJsonObject &members)
{
    return {.path = path, .body = Body::Envelope, .members = members, .contentType = kJson};
}

Request Request::change(const QString &path, const QJsonObject &members)
{
    return read(path, members).once();
}

Request Request::bare(const QString &path, Body body, const QByteArray &contentType)
{
    return {.path = path, .body = body, .contentType = contentType};
}

Request Request::once() const
{
    Request request = *this;
    request.isRepeatable = false;
    return request;
}

} // namespace fenniq
