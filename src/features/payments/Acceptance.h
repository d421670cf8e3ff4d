#pragma once

#include "service/Answer.h"
#include "ui/feedback/PJAlert.h"

namespace fenniq {

inline QString refusalText(const Answer &answer)
{
    const QString text = answer.refusalText();
    return text.isEmpty() ? "请求失败" : text;
}

/// `Answer::accepted`, after showing a refusal as an error toast. A transport failure shows nothing.
inline bool acceptOrToast(const Answer &answer, PJAlert &toasts)
{
    if (!answer.accepted() && !answer.failed())
        toasts.showToast(ToastKind::Error, refusalText(answer));
    return answer.accepted();
}

} // namespace fenniq
