/*
 * Lists the tags on offer and lets the user collect them or open one. The `is_followed` mark of a
 * row changes in two ways, by an answer to the row's own button or by a signal from the opened
 * detail page, and both end in `setCollected`. When the service has no place left for a tag, the
 * user may hand it to the opener through the replace handler.
 */
#include "features/account/tags/QVX_MoreKWController.h"

#include "features/account/tags/QVX_KWDetailController.h"
#include "service/api/MinePageApi.h"
#include "ui/alerts/QVX_KMAlert.h"

namespace fenniq {
namespace {

/// Only JSON true or false, 1 or 0 says whether the user has collected the tag.
std::optional<FlavourTag> readTag(const QJsonValue &record)
{
    std::optional<FlavourTag> tag = fromJson<FlavourTag>(record);
    if (tag) {
        // Read from the raw record, replacing what the field mapping made of it. A missing value,
        // null or the string "1" gives false.
        const QJsonValue followed = record["is_followed"];
        tag->is_followed = followed.isBool() ? followed.toBool() : followed == 1;
    }
    return tag;
}

} // namespace

QVX_MoreKWController::QVX_MoreKWController(Context &context, ReplaceHandler replaceHandler)
    : QVX_BaseViewController(context, "Account/MoreTagsPage")
    , m_kws(context, {.request = [](int page, int size) { return MinePageApi::AllKWList(page, size, 0); }},
            FlavourTag::roles(), readTag)
    , m_replaceHandler(std::move(replaceHandler))
{
}

void QVX_MoreKWController::openTag(int row)
{
    const FlavourTag *tag = m_kws.at(row);
    if (!tag)
        return;
    // Copied because the handler below runs long after this call, when the list may have been
    // reloaded and `tag` may point nowhere.
    const QString id = tag->id;
    const auto *detail = navigator().push<QVX_KWDetailController>(tag->detailRoute());
    connect(detail, &QVX_KWDetailController::collectedChanged, this,
            [this, id](bool collected) { setCollected(id, collected); });
}

void QVX_MoreKWController::toggleCollect(int row)
{
    const FlavourTag *tag = m_kws.at(row);
    if (!tag || m_toggling.contains(tag->id))
        return;
    // The request toggles, so a second one sent before the first is answered would undo it.
    m_toggling.insert(tag->id);
    // `asked` is a copy of the tag as it was when tapped. The new state is the opposite of that
    // one, whatever a reload has done to the row since.
    request(MinePageApi::KWFocus(tag->id), [this, asked = *tag](const Answer &answer) {
        // Released on any answer, also a failed one, or the row's button would stay dead.
        m_toggling.remove(asked.id);
        if (answer.ok() && answer.data.isObject())
            setCollected(asked.id, !asked.is_followed);
        else if (answer.ok() && answer.data.isNull())
            offerReplacement(asked.id);
    });
}

void QVX_MoreKWController::setCollected(const QString &id, bool collected)
{
    m_kws.update(FlavourTag::withId(id), [collected](FlavourTag &tag) { tag.is_followed = collected; });
}

void QVX_MoreKWController::offerReplacement(const QString &id)
{
    // The answer may come when the user has already moved on, and the question would then appear
    // over another page.
    if (!isShown())
        return;
    const auto replace = [this, id] {
        m_replaceHandler(id);
        close();
    };
    QVX_KMAlert::show(this, {.title = "替换",
                             .summary = "选择一个已收藏替换为此口味",
                             .leftTitle = "取消",
                             .rightTitle = "去替换",
                             .rightHandler = replace});
}

} // namespace fenniq
