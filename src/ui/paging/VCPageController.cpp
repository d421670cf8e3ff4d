/*
 * Keeps pages and titles in two lists that share an index, and hands the current page to the base
 * class as its current child.
 */
#include "ui/paging/VCPageController.h"

namespace fenniq {

void VCPageController::adopt(QVX_BaseViewController *page, const QString &title)
{
    page->setParent(this);
    m_controllers.append(page);
    m_titles.append(title);
    // The index starts at 0, so the first page added becomes the current child.
    setCurrentChild(pageAt(m_currentIndex));
    emit titlesChanged();
}

void VCPageController::setTitle(int index, const QString &title)
{
    if (!pageAt(index) || m_titles[index] == title)
        return;
    m_titles[index] = title;
    emit titlesChanged();
}

void VCPageController::scrollToPage(int index)
{
    if (!pageAt(index) || index == m_currentIndex)
        return;
    m_currentIndex = index;
    setCurrentChild(pageAt(index));
    emit currentIndexChanged();
}

} // namespace fenniq
