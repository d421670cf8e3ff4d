#include "core/Address.h"

namespace fenniq::Address {
namespace {

std::optional<QUrl> withScheme(const QString &text, QStringView plain, QStringView secure)
{
    QUrl url(text.trimmed());
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != plain && url.scheme() != secure))
        return std::nullopt;
    return url;
}

} // namespace

std::optional<QUrl> web(const QString &text)
{
    return withScheme(text, u"http", u"https");
}

std::optional<QUrl> socket(const QString &text)
{
    return withScheme(text, u"ws", u"wss");
}

QUrl withPath(QUrl base, const QString &path)
{
    if (path.isEmpty())
        return base;
    QString joined = base.path(QUrl::FullyEncoded);
    while (joined.endsWith(u'/'))
        joined.chop(1);
    if (!path.startsWith(u'/'))
        joined += u'/';
    base.setPath(joined + path, QUrl::TolerantMode);
    return base;
}

QUrl withQuery(QUrl base, const Fields &fields)
{
    if (fields.isEmpty())
        return base;
    QString joined = base.query(QUrl::FullyEncoded);
    if (!joined.isEmpty())
        joined += u'&';
    base.setQuery(joined + QString::fromLatin1(query(fields)));
    return base;
}

QByteArray query(const Fields &fields)
{
    QByteArrayList pairs;
    for (const auto &[name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

} // namespace fenniq::Address
