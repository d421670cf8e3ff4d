/*
 * Keeps the pictures apart from the list that taps follow, because the two may come from different
 * calls of show().
 */
#include "features/promotion/PromotionBanner.h"

#include "ui/navigation/LinkRouter.h"

namespace fenniq {

PromotionBanner::PromotionBanner(Context &context, WithoutItems withoutItems)
    : m_context(context)
    , m_withoutItems(withoutItems)
{
}

void PromotionBanner::show(const std::optional<QList<VADModel>> &items, qint64 seconds)
{
    m_items = items;
    if ((items && !items->isEmpty()) || m_withoutItems == WithoutItems::ShowNone) {
        m_covers.clear();
        // An item without a cover adds an empty text, so that positions in the covers still match
        // those in the items.
        for (const VADModel &item : items.value_or(QList<VADModel>()))
            m_covers.append(item.cover.value_or(QString()));
        m_seconds = qreal(seconds);
    }
    emit changed();
}

void PromotionBanner::openBannerLink(int index)
{
    LinkRouter::openBanner(m_context, m_items, index);
}

} // namespace fenniq
