/*
 * Shows the collected tags and removes or replaces them. Whether `m_waitReplaceTagId` holds a tag
 * decides what a row's button does: it is set by the page of more tags, and cleared by a
 * successful replacement or when this page disappears. The list is fetched anew each time the page
 * appears.
 */
#include "features/account/tags/QVX_MyKWController.h"

#include "features/account/tags/QVX_MoreKWController.h"
#include "service/api/MinePageApi.h"

namespace fenniq {

QVX_MyKWController::QVX_MyKWController(Context &context)
    : QVX_BaseViewController(context, "Account/MyTagsPage")
    , m_kws(context,
            {.request = [](int, int) { return MinePageApi::MyKWList(); },
             .end = Paging::End::FirstPage,
             .onAnswer =
                 [this](const Answer &answer, int) {
                     // A failed answer leaves the flag as it was, so that an error does not pass
                     // for an empty collection.
                     if (!answer.failed()) {
                         m_showsEmpty = m_kws.isEmpty();
                         emit showsEmptyChanged();
                     }
                 }},
            FlavourTag::roles())
{
}

void QVX_MyKWController::openTag(int row)
{
    if (const FlavourTag *tag = m_kws.at(row))
        navigator().push(tag->detailRoute());
}

void QVX_MyKWController::shanchu(int row)
{
    if (const FlavourTag *tag = m_kws.at(row))
        isReplacing() ? replaceTag(tag->id) : removeTag(tag->id);
}

void QVX_MyKWController::moreClick()
{
    // The other page keeps this handler, so it holds a guarded pointer and does nothing once this
    // page is gone.
    navigator().push<QVX_MoreKWController>([page = QPointer(this)](const QString &id) {
        if (page)
            page->setWaitingTag(id);
    });
}

void QVX_MyKWController::setWaitingTag(const std::optional<QString> &id)
{
    m_waitReplaceTagId = id;
    emit replacingChanged();
}

void QVX_MyKWController::removeTag(const QString &id)
{
    if (m_removing.contains(id))
        return;
    m_removing.insert(id);
    request(MinePageApi::KWFocus(id), [this, id](const Answer &answer) {
        m_removing.remove(id);
        // The request toggles, and only "取消" says that it took the tag away. On any other answer
        // the row stays.
        if (answer.ok() && answer.data["operate_name"].toString() == "取消")
            m_kws.removeIf(FlavourTag::withId(id));
    });
}

void QVX_MyKWController::replaceTag(const QString &id)
{
    // Call this only while a tag is waiting, as `shanchu` does: the optional is read without a
    // test. An empty id is not sent.
    if (m_waitReplaceTagId->isEmpty() || m_replacement.isPending())
        return;
    const auto completion = [this, id](const Answer &answer) {
        // After a refusal the tag goes on waiting, so the user can try the same row or another.
        if (!answer.ok() || answer.data["result"].toString() != "success")
            return;
        setWaitingTag({});
        // The replaced row goes at once; the refresh then brings in the tag that took its place.
        m_kws.removeIf(FlavourTag::withId(id));
        m_kws.refresh();
    };
    m_replacement = requestWithHud(MinePageApi::KWReplace(*m_waitReplaceTagId, id), completion, {"替换中"});
}

} // namespace fenniq
