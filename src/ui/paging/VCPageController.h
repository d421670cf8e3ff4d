#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The base of a page that holds titled pages side by side. Only the current one is shown, so each loads
/// when the user first comes to it. Its view puts a `PageItemView` above a `PagingView`, or uses a
/// `NestedScrollView`.
///
///     addPage<SearchVideos>("视频", keyword);
///     addPage<SearchUsers>("用户", keyword);
class VCPageController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QStringList titles READ titles NOTIFY titlesChanged)
    Q_PROPERTY(int count READ count NOTIFY titlesChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)

public:
    using QVX_BaseViewController::QVX_BaseViewController;

    /// Builds a page as `Navigator::make` does, and adds it after the others.
    template <class Page, class... Arguments>
    Page *addPage(const QString &title, Arguments &&...arguments)
    {
        Page *page = navigator().make<Page>(std::forward<Arguments>(arguments)...);
        adopt(page, title);
        return page;
    }

    QStringList titles() const { return m_titles; }
    void setTitle(int index, const QString &title);
    int count() const { return int(m_controllers.size()); }
    int currentIndex() const { return m_currentIndex; }
    Q_INVOKABLE fenniq::QVX_BaseViewController *pageAt(int index) const { return m_controllers.value(index); }

    /// An index without a page is ignored.
    Q_INVOKABLE void scrollToPage(int index);

signals:
    void titlesChanged();
    void currentIndexChanged();

private:
    void adopt(QVX_BaseViewController *page, const QString &title);

    QList<QVX_BaseViewController *> m_controllers;
    QStringList m_titles;
    int m_currentIndex = 0;
};

} // namespace fenniq
