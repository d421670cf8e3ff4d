#include "app/routes/Bindings.h"

#include "features/login/QVX_BindPhoneContoller.h"
#include "features/login/QVX_IDCardAlert.h"
#include "features/login/QVX_SetInviteCodeController.h"
#include "features/login/RP_LoginController.h"
#include "features/login/ScanViewController.h"

namespace fenniq {

void bindLoginRoutes(Navigator &navigator)
{
    navigator.bind<route::Login, RP_LoginController>();
    navigator.bind<route::BindPhone, QVX_BindPhoneContoller>();
    navigator.bind<route::BindInviteCode, QVX_SetInviteCodeController>();
    navigator.bind<route::IdentityCard, QVX_IDCardAlert>();
    navigator.bind<route::Scanner, ScanViewController>();
}

} // namespace fenniq
