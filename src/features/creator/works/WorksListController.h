#pragma once

#include "service/models/CreatorModels.h"
#include "ui/lists/PagedList.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The creator's works of one status.
class WorksListController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page of my works")
    Q_PROPERTY(fenniq::PagedListBase *works READ works CONSTANT)
    Q_PROPERTY(bool playable READ isPlayable CONSTANT)
    Q_PROPERTY(bool inReview READ isInReview CONSTANT)

public:
    enum class Shelf { On, Review, Removed };

    WorksListController(Context &context, Shelf shelf);

    PagedListBase *works() { return &m_works; }
    bool isPlayable() const { return m_shelf == Shelf::On; }
    bool isInReview() const { return m_shelf == Shelf::Review; }

    /// The list's title was tapped: the first page loads then, not when a swipe brings the list into view.
    void titleSelected() { m_works.loadIfEmpty(); }
    Q_INVOKABLE void playWork(int row);
    Q_INVOKABLE void showRejectReason(int row);

private:
    const Shelf m_shelf;
    PagedList<CheckVideoModel> m_works;
};

} // namespace fenniq
