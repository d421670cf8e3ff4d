#pragma once

#include "core/Address.h"

#include <QByteArrayList>

namespace fenniq {

/// A multipart/form-data body whose parts keep the order in which they were added.
class Multipart {
public:
    /// With a random boundary.
    Multipart();
    explicit Multipart(QByteArray boundary)
        : m_boundary(std::move(boundary))
    {
    }

    void addFields(const Fields &fields);
    void addFile(const QString &name, const QString &fileName, const QString &type,
                 const QByteArray &content);

    QByteArray contentType() const { return "multipart/form-data; boundary=" + m_boundary; }
    QByteArray body() const;

private:
    void addPart(const QString &name, const QString &moreHeader, const QByteArray &content);

    QByteArray m_boundary;
    QByteArrayList m_pieces; ///< Joined only at the end, so that a large file is copied once.
};

} // namespace fenniq
