#include "ui/navigation/Navigator.h"

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

Navigator::Navigator(Context &context)
    : m_context(context)
{
}

void Navigator::close(const QObject *page)
{
    while (page && !m_alerts.close(page) && !m_stack.close(page))
        page = page->parent();
}

void Navigator::back()
{
    if (QVX_BaseViewController *page = top())
        page->navigationBarDidTapBack();
}

void Navigator::showTab(Tab tab)
{
    // The tab first, so that the one it replaces never reappears.
    emit tabRequested(tab);
    m_stack.closeAllButRoot();
}

QVX_BaseViewController *Navigator::top() const
{
    QVX_BaseViewController *alert = m_alerts.top();
    return alert ? alert : m_stack.top();
}

QVX_BaseViewController *Navigator::resolve(const std::any &route) const
{
    const auto found = m_routes.find(route.type());
    if (found == m_routes.end()) {
        qWarning("No page is bound to the route %s", route.type().name());
        return nullptr;
    }
    return found->second(route);
}

} // namespace fenniq
