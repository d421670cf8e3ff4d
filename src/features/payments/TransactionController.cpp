/*
 * Sends a page's transactions through one request handle, which both blocks a second request and
 * tells the views whether input is locked.
 */
#include "features/payments/TransactionController.h"

namespace fenniq {

void TransactionController::transact(const Request &request, Completion completion,
                                     const std::optional<Hud> &hud)
{
    if (isBusy() || !isShown())
        return;
    // The completion is moved into the callback, since it must live until the answer arrives.
    const auto finish = [this, completion = std::move(completion)](const Answer &answer) {
        emit busyChanged();
        completion(answer);
    };
    m_request = hud ? requestWithHud(request, finish, *hud) : this->request(request, finish);
    // Emitted after the handle is stored, because isBusy reads that handle.
    emit busyChanged();
}

} // namespace fenniq
