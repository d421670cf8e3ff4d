#include "service/network/Multipart.h"

#include <QUuid>

namespace fenniq {

Multipart::Multipart()
    : Multipart(QUuid::createUuid().toByteArray(QUuid::Id128))
{
}

void Multipart::addFields(const Fields &fields)
{
    for (const auto &[name, value] : fields)
        addPart(name, {}, value.toUtf8());
}

void Multipart::addFile(const QString &name, const QString &fileName, const QString &type,
                        const QByteArray &content)
{
    // The type may come from the name of a user's file, which can hold a line break.
    const QString oneLineType = QString(type).remove(u'\r').remove(u'\n');
    addPart(name, "; filename=\"" + fileName + "\"\r\nContent-Type: " + oneLineType, content);
}

QByteArray Multipart::body() const
{
    return (m_pieces + QByteArrayList{"--" + m_boundary + "--\r\n"}).join();
}

void Multipart::addPart(const QString &name, const QString &moreHeader, const QByteArray &content)
{
    const QString header = "Content-Disposition: form-data; name=\"" + name + u'"' + moreHeader;
    m_pieces << "--" + m_boundary + "\r\n" + header.toUtf8() + "\r\n\r\n" << content << "\r\n";
}

} // namespace fenniq
