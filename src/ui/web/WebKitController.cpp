#include "ui/web/WebKitController.h"

#include "core/Address.h"
#include "ui/share/ShareSheet.h"

namespace fenniq {
namespace {

/// Whether `title` is only the address of the document at `url`, in one of the forms the engine writes it
/// in: with or without its scheme, a slash at the end of the host, or the sign-in part of the address.
bool namesAddress(const QString &title, const QUrl &url)
{
    const QString text = title.trimmed();
    if (text == url.host() || text == url.authority() || text.contains(url.authority() + '/')
        || text.contains(url.host() + '/'))
        return true;
    if (text.contains(' '))
        return false;
    const QUrl asAddress = QUrl::fromUserInput(text);
    return asAddress.isValid() && asAddress.host().compare(url.host(), Qt::CaseInsensitive) == 0;
}

} // namespace

WebKitController::WebKitController(Context &context, const route::Web &route, const QString &view)
    : QVX_BaseViewController(context, view)
    , m_openUrl(allows(route.url) ? route.url : QUrl())
    , m_title(route.title)
    , m_displaysWebViewTitle(route.displaysWebViewTitle)
{
}

bool WebKitController::allows(const QUrl &url) const
{
    return Address::web(url.toString(QUrl::FullyEncoded)).has_value();
}

void WebKitController::didTapActionButton()
{
    if (allows(m_currentUrl))
        navigator().popup<ShareSheet>(m_currentUrl.toString(QUrl::FullyEncoded));
}

void WebKitController::takeDocumentTitle(const QString &title, const QUrl &url, bool loading)
{
    if (!m_displaysWebViewTitle)
        return;
    // For a document without a title the engine reports its address, which may hold the user's details.
    // While the document loads, that stands in for a title still to come, and the bar keeps what it shows;
    // once it has loaded, the document has no title, and the bar shows none.
    const bool isAddress = !allows(url) || title.trimmed().isEmpty() || namesAddress(title, url);
    if (isAddress && loading)
        return;
    const QString shown = isAddress ? QString() : title;
    if (shown == m_title)
        return;
    m_title = shown;
    emit titleChanged();
}

} // namespace fenniq
