#include "features/payments/withdrawal/WithdrawInfo.h"

#include "features/payments/Acceptance.h"
#include "service/api/FindPageApi.h"

namespace fenniq {

void WithdrawInfo::load()
{
    m_loading.cancel();
    m_loading =
        m_context.services.sender.send(FindPageApi::FindWithDrawWays(), this, [this](const Answer &answer) {
            if (!acceptOrToast(answer, m_context.toasts) || !answer.data.isObject())
                return;
            // Each figure counts only in its own shape, and one that is missing or in another keeps its
            // value.
            exactInto(m_figures, answer.data.toObject(), Misfit::Absent);
            emit changed();
        });
}

void WithdrawInfo::deleteWay(const WithdrawWay &way, qsizetype row, QVX_BaseViewController *page)
{
    if (!way.type || m_deleting.isPending())
        return;
    const auto hud = m_context.hud.hold(page, PJProgressHUD::Spinner, "删除中");
    // The record is held by a pointer: of a copy in the closure, GCC 12 warns wrongly that its optional texts
    // may be uninitialised.
    const auto completion = [this, hud, deleted = std::make_shared<const WithdrawWay>(way),
                             row](const Answer &answer) {
        if (!acceptOrToast(answer, m_context.toasts))
            return;
        // A load may have changed the accounts meanwhile: the record goes where it is now, if still there.
        QList<WithdrawWay> &ways = m_figures.dataList;
        const qsizetype at = row < ways.size() && ways.at(row) == *deleted ? row : ways.indexOf(*deleted);
        if (at < 0)
            return;
        ways.removeAt(at);
        emit changed();
    };
    m_deleting = m_context.services.sender.send(FindPageApi::DeleteWithDrawWay(*way.type), this, completion);
}

} // namespace fenniq
