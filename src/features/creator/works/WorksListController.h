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

    Q_INVOKABLE void playWork(int row);
    Q_INVOKABLE void showRejectReason(int row);

private:
    void viewWillAppear() override { m_works.loadIfEmpty(); }

    const Shelf m_shelf;
    PagedList<CheckVideoModel> m_works;
};

} // namespace fenniq
