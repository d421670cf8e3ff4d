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

void WebKitController::takeDocumentTitle(const QString &title, const QUrl &url)
{
    // For a document without a title the engine reports its address, which may hold the user's details.
    const bool isAddress = !allows(url) || title == url.host() || title == url.authority()
                           || title.contains(url.authority() + '/');
    if (!m_displaysWebViewTitle || title.isEmpty() || isAddress)
        return;
    m_title = title;
    emit titleChanged();
}

} // namespace fenniq
