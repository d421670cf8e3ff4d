/*
 * Sends the one request given at construction and passes its record to the subclass through
 * fillData(), which runs only for an accepted answer that holds a JSON object.
 */
#include "features/promotion/PromotionController.h"

namespace fenniq {

PromotionController::PromotionController(Context &context, const QString &view, Request record)
    : QVX_BaseViewController(context, view)
    , m_record(std::move(record))
{
}

void PromotionController::load()
{
    const auto completion = [this](const Answer &answer) {
        // Comes before the answer is judged, so that a refusal or a failed transfer ends the
        // loading state too.
        setLoading(false);
        if (confirm(answer) && answer.data.isObject())
            fillData(answer.data.toObject());
    };
    m_request.cancel();
    m_request = requestWithHud(m_record, completion, {"正在加载数据"});
    setLoading(true);
}

bool PromotionController::confirm(const Answer &answer) const
{
    if (!answer.accepted() && !answer.failed()) {
        const QString reason = answer.refusalText();
        showToast(ToastKind::Error, reason.isEmpty() ? QString("请求失败") : reason);
    }
    return answer.accepted();
}

void PromotionController::setLoading(bool loading)
{
    m_loading = loading;
    emit loadingChanged();
}

} // namespace fenniq
