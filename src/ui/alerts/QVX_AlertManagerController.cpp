/*
 * Asks the navigator for an alert of the same type before it opens one, so repeated calls don't
 * stack.
 */
#include "ui/alerts/QVX_AlertManagerController.h"

#include "ui/alerts/SystemAlert.h"
#include "ui/alerts/UpdateAlert.h"

namespace fenniq {

void QVX_AlertManagerController::showUpdateAlert(Context &context)
{
    if (!context.navigator.find<UpdateAlert>())
        context.navigator.alert<UpdateAlert>();
}

void QVX_AlertManagerController::showSystemMessages(Context &context,
                                                    const QList<SystemDDMsgModel> &systemMessages)
{
    // Notices that arrive while a SystemAlert is up are dropped, not added to it.
    if (!systemMessages.isEmpty() && !context.navigator.find<SystemAlert>())
        context.navigator.alert<SystemAlert>(systemMessages);
}

} // namespace fenniq
