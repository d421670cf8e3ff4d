#include "app/routes/Bindings.h"
#include "features/messages/centre/QVX_MessageController.h"
#include "features/messages/chat/HMW_BuyChatController.h"

namespace fenniq {

void bindMessagesRoutes(Navigator &navigator)
{
    navigator.bind<route::MessagesTab, QVX_MessageController>();
    navigator.bind<route::Chat, HMW_BuyChatController>();
}

} // namespace fenniq
