#pragma once

#include "service/Answer.h"
#include "ui/feedback/PJAlert.h"

namespace fenniq {

/// Whether the service agreed. On the money pages an absent "data" is success, and a null one a refusal.
inline bool isAccepted(const Answer &answer)
{
    return answer.ok() && !answer.data.isNull();
}

inline QString refusalText(const Answer &answer)
{
    return answer.message.isEmpty() ? "请求失败" : answer.message;
}

/// `isAccepted`, after showing a refusal as an error toast. A transport failure shows nothing.
inline bool acceptOrToast(const Answer &answer, PJAlert &toasts)
{
    if (!isAccepted(answer) && !answer.failed())
        toasts.showToast(ToastKind::Error, refusalText(answer));
    return isAccepted(answer);
}

} // namespace fenniq
