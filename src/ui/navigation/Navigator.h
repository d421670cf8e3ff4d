#pragma once

#include "ui/navigation/QVX_NavigationController.h"
#include "ui/navigation/Routes.h"

#include <any>
#include <functional>
#include <typeindex>
#include <unordered_map>

namespace fenniq {

struct Context;

/// Opens and closes pages.
///
/// Another feature's page is named by its route, and one's own by its controller, whose constructor gets
/// the context and then the arguments:
///
///     navigator().push(route::Author{.simuser = user});
///     navigator().popup<GenderSheet>(currentGender);
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the context")
    Q_PROPERTY(fenniq::QVX_NavigationController *stack READ stack CONSTANT)
    Q_PROPERTY(fenniq::QVX_NavigationController *alerts READ alerts CONSTANT)

    using Pile = QVX_NavigationController;

public:
    explicit Navigator(Context &context);

    /// Makes `Route` lead to `Page`, which is built from the context and, unless it is empty, the route.
    template <class Route, class Page>
    void bind()
    {
        m_routes[typeid(Route)] = [this]([[maybe_unused]] const std::any &route) {
            if constexpr (std::is_empty_v<Route>)
                return make<Page>();
            else
                return make<Page>(std::any_cast<const Route &>(route));
        };
    }

    template <class Page = void, class... Arguments>
    auto *setRoot(Arguments &&...arguments)
    {
        return open<Page>(m_stack, Pile::Root, std::forward<Arguments>(arguments)...);
    }
    template <class Page = void, class... Arguments>
    auto *push(Arguments &&...arguments)
    {
        return open<Page>(m_stack, Pile::Push, std::forward<Arguments>(arguments)...);
    }
    /// Puts a page on top without sliding, and without a swipe back; closed, it slides away as a pushed page.
    template <class Page = void, class... Arguments>
    auto *pushAtOnce(Arguments &&...arguments)
    {
        return open<Page>(m_stack, Pile::PushAtOnce, std::forward<Arguments>(arguments)...);
    }
    /// Slides a page up as the start of a new stack.
    template <class Page = void, class... Arguments>
    auto *present(Arguments &&...arguments)
    {
        return open<Page>(m_stack, Pile::Modal, std::forward<Arguments>(arguments)...);
    }
    template <class Page = void, class... Arguments>
    auto *presentAtOnce(Arguments &&...arguments)
    {
        return open<Page>(m_stack, Pile::AtOnce, std::forward<Arguments>(arguments)...);
    }
    /// Lays a sheet or dialog over the current page. A page opened later covers both.
    template <class Page = void, class... Arguments>
    auto *popup(Arguments &&...arguments)
    {
        return open<Page>(m_stack, Pile::Popup, std::forward<Arguments>(arguments)...);
    }
    /// Lays a dialog over the window. It stays above every page, also when the root changes.
    template <class Page = void, class... Arguments>
    auto *alert(Arguments &&...arguments)
    {
        return open<Page>(m_alerts, Pile::Popup, std::forward<Arguments>(arguments)...);
    }

    /// Builds a page without opening it, for a container to hold. The caller owns it.
    template <class Page = void, class... Arguments>
    auto *make(Arguments &&...arguments)
    {
        if constexpr (std::is_void_v<Page>)
            return resolve(std::forward<Arguments>(arguments)...);
        else
            return new Page(m_context, std::forward<Arguments>(arguments)...);
    }

    /// The topmost open page or alert of that class, or null.
    template <class Page>
    Page *find() const
    {
        const auto open = m_stack.pages() + m_alerts.pages();
        for (auto page = open.crbegin(); page != open.crend(); ++page) {
            if (auto *found = dynamic_cast<Page *>(*page))
                return found;
        }
        return nullptr;
    }

    /// Closes `page`, or the open page that it is a child of.
    void close(const QObject *page);
    /// As `close`, but a pushed page is gone in the next frame instead of sliding away.
    void closeAtOnce(const QObject *page);
    /// Asks the topmost alert or page to go, as its back button would.
    Q_INVOKABLE void back();
    /// Closes everything above the tabs and selects one of them.
    void showTab(Tab tab);

    /// The topmost alert, pop-up or page; null before the first root.
    QVX_BaseViewController *top() const;
    Pile *stack() { return &m_stack; }
    Pile *alerts() { return &m_alerts; }

signals:
    void tabRequested(fenniq::Tab tab);

private:
    template <class Page, class... Arguments>
    auto *open(Pile &pile, Pile::Presentation presentation, Arguments &&...arguments)
    {
        auto *page = make<Page>(std::forward<Arguments>(arguments)...);
        if (page)
            pile.add(page, presentation);
        return page;
    }

    QVX_BaseViewController *resolve(const std::any &route) const;
    void close(const QObject *page, Pile::Leaving leaving);

    Context &m_context;
    std::unordered_map<std::type_index, std::function<QVX_BaseViewController *(const std::any &)>> m_routes;
    Pile m_stack;
    Pile m_alerts;
};

} // namespace fenniq
