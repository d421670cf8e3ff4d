#pragma once

#include <QList>
#include <QUrl>

#include <optional>

namespace fenniq {

/// Named texts in the order in which they are sent: a query or a form.
using Fields = QList<std::pair<QString, QString>>;

/// The one check of addresses that come from outside (the service, a peer, a QR code). Whatever is opened,
/// loaded or played passes through here, so that no such text can name a local file or start a program.
namespace Address {

/// The address, if it is http or https with a host.
std::optional<QUrl> web(const QString &text);

/// The address, if it is ws or wss with a host.
std::optional<QUrl> socket(const QString &text);

/// `base` with `path` appended, one "/" between them. An empty path changes nothing.
QUrl withPath(QUrl base, const QString &path);

/// `base` with `fields` added after the query that it already has.
QUrl withQuery(QUrl base, const Fields &fields);

/// "a=1&b=2", each name and value percent-encoded on its own so that none can pose as another field.
QByteArray query(const Fields &fields);

} // namespace Address
} // namespace fenniq
