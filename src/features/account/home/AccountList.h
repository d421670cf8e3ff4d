#pragma once

#include "ui/lists/PagedList.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// One of the three lists of the account page. It reloads each time it comes into view.
class AccountList : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the account page")
    Q_PROPERTY(fenniq::PagedListBase *rows READ rows CONSTANT)

public:
    using QVX_BaseViewController::QVX_BaseViewController;

    virtual PagedListBase *rows() = 0;

    /// Keeps the rows through the next appearance, so that the user comes back to where they were.
    void skipNextReload() { m_isRefresh = false; }

private:
    void viewWillAppear() override
    {
        if (std::exchange(m_isRefresh, true) || rows()->state() == PagedListBase::Unasked)
            rows()->refresh();
    }

    bool m_isRefresh = true;
};

} // namespace fenniq
