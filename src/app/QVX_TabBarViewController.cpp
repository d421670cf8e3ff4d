#include "app/QVX_TabBarViewController.h"

namespace fenniq {

QVX_TabBarViewController::QVX_TabBarViewController(Context &context)
    : QVX_BaseViewController(context, "App/TabsPage")
{
    connect(&navigator(), &Navigator::tabRequested, this, &QVX_TabBarViewController::select);
    select(Tab::Home);
}

void QVX_TabBarViewController::select(Tab tab)
{
    QVX_BaseViewController *&page = m_pages.at(std::size_t(tab));
    if (!page) {
        page = makePage(tab);
        page->setParent(this);
    }
    m_selected = tab;
    setCurrentChild(page);
    emit selectedIndexChanged();
}

QVX_BaseViewController *QVX_TabBarViewController::makePage(Tab tab) const
{
    switch (tab) {
    case Tab::Home:
        return navigator().make(route::HomeTab{});
    case Tab::Featured:
        return navigator().make(route::FeaturedTab{});
    case Tab::Messages:
        return navigator().make(route::MessagesTab{});
    case Tab::Account:
        return navigator().make(route::AccountTab{});
    }
    return nullptr;
}

} // namespace fenniq
