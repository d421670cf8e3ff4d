/*
 * Builds the page of the running upload and one list for each shelf, and keeps the lists' totals
 * in their titles.
 */
#include "features/creator/works/QVX_MyWorkController.h"

#include "features/creator/works/QVX_UploadingViewController.h"
#include "features/creator/works/WorksListController.h"

namespace fenniq {

QVX_MyWorkController::QVX_MyWorkController(Context &context, int index)
    : VCPageController(context, "Creator/MyWorksPage")
{
    using enum WorksListController::Shelf;

    addPage<QVX_UploadingViewController>("待上传");
    for (const auto &[word, shelf] : {std::pair{"上架", On}, {"审核", Review}, {"下架", Removed}}) {
        // Read before the page is added, so it is the new page's index. The upload has 0, hence
        // the first list has 1.
        const int page = count();
        const PagedListBase *works = addPage<WorksListController>(word, shelf)->works();
        connect(works, &PagedListBase::totalChanged, this,
                [this, page, works, word = word] { setTitle(page, word + QString::number(works->total())); });
    }
    selectTitle(index);
}

void QVX_MyWorkController::selectTitle(int index)
{
    scrollToPage(index);
    // The upload's page is no list, so there the cast gives null.
    if (auto *list = qobject_cast<WorksListController *>(pageAt(index)))
        list->titleSelected();
}

} // namespace fenniq
