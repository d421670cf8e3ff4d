#pragma once

#include "ui/lists/PagedList.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The grid of an author's works, inside the author page.
class QVX_MCenterVideosController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the author page")
    Q_PROPERTY(fenniq::PagedListBase *cateModels READ cateModels CONSTANT)

public:
    QVX_MCenterVideosController(Context &context, const QString &authorCode);

    PagedListBase *cateModels() { return &m_cateModels; }
    /// Notes in every work whether the user follows its author, for the pager to show.
    void setFollowing(bool following);

    Q_INVOKABLE void play(int row);

private:
    void viewDidLoad() override { m_cateModels.refresh(); }

    PagedList<HomeVideoModel> m_cateModels;
};

} // namespace fenniq
