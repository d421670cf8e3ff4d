#include "app/routes/Bindings.h"
#include "features/payments/exchange/QVX_ExchangeController.h"
#include "features/payments/purchase/QVX_MyWalletControlller.h"
#include "features/payments/purchase/QVX_VIPCenterController.h"
#include "features/payments/withdrawal/QVX_TixiController.h"

namespace fenniq {

void bindPaymentsRoutes(Navigator &navigator)
{
    navigator.bind<route::VipCentre, QVX_VIPCenterController>();
    navigator.bind<route::Wallet, QVX_MyWalletControlller>();
    navigator.bind<route::Withdrawal, QVX_TixiController>();
    navigator.bind<route::ExchangeCode, QVX_ExchangeController>();
}

} // namespace fenniq
