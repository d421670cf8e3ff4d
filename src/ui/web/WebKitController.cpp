#include "ui/web/WebKitController.h"

#include "core/Address.h"
#include "ui/share/ShareSheet.h"

namespace fenniq {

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
    const bool isAddress = !allows(url) || title.isEmpty() || title == url.host() || title == url.authority()
                           || title.contains(url.authority() + '/');
    if (isAddress && loading)
        return;
    const QString shown = isAddress ? QString() : title;
    if (shown == m_title)
        return;
    m_title = shown;
    emit titleChanged();
}

} // namespace fenniq
