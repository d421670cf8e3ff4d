/*
 * Keeps open pages in two piles, the stack and the alerts, and finds a route's page in a table
 * keyed by the route's type. Alerts come first, both in closing and in finding the top.
 */
#include "ui/navigation/Navigator.h"

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

Navigator::Navigator(Context &context)
    : m_context(context)
{
}

void Navigator::close(const QObject *page)
{
    close(page, Pile::Leaving::Moving);
}

void Navigator::closeAtOnce(const QObject *page)
{
    close(page, Pile::Leaving::AtOnce);
}

void Navigator::close(const QObject *page, Pile::Leaving leaving)
{
    // Climbs the parents until a pile knows the page, so an inner page closes its holder. A root
    // or a page already leaving ends the climb too, with nothing closed.
    while (page && !m_alerts.close(page, leaving) && !m_stack.close(page, leaving))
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
    // The caller adds no null page to a pile, so an unbound route opens nothing.
    if (found == m_routes.end()) {
        qWarning("No page is bound to the route %s", route.type().name());
        return nullptr;
    }
    return found->second(route);
}

} // namespace fenniq
