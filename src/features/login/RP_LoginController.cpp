#include "features/login/RP_LoginController.h"

#include "service/CustomerService.h"
#include "service/StoredKeys.h"
#include "service/api/LoginConfigApi.h"
#include "ui/alerts/QVX_KMAlert.h"

namespace fenniq {

RP_LoginController::RP_LoginController(Context &context)
    : SignInController(context, "Login/LoginPage", DefaultsKey::kUserWebPrint)
    , m_scanner(*this, CodeTypes::Qr)
{
    connect(&m_scanner, &ScanWrapper::scanned, this, &RP_LoginController::qrLogin);
    connect(feed(), &CameraFeed::refused, this, &RP_LoginController::explainCameraRefusal);
}

void RP_LoginController::changeTab(bool byCard)
{
    m_byCard = byCard;
    emit tabChanged();
    setupScanning();
}

void RP_LoginController::gotoKefu()
{
    if (const auto address = customerServiceAddress(services(), "Login"))
        navigator().push(route::Web{*address, "在线客服"});
}

void RP_LoginController::setupScanning()
{
    if (m_byCard)
        m_scanner.startScanning();
    else
        m_scanner.stopScanning();
}

void RP_LoginController::phoneLogin(const QString &phone, const QString &code)
{
    // The service has no request for logging in: binding a number that has an account does it.
    signIn(LoginConfigApi::BindPhone(phone, code), {"登录中", PJProgressHUD::Spinner});
}

void RP_LoginController::qrLogin(const QString &text)
{
    services().platform.sound->playConfirmation();
    signIn(LoginConfigApi::QrLogin(text), {"登录中", PJProgressHUD::Spinner});
}

void RP_LoginController::didRegister()
{
    emit services().session.kUserLoginSuccessfully();
    close();
}

void RP_LoginController::explainCameraRefusal()
{
    QVX_KMAlert::showSystemAlert(context(), this,
                                 {.title = "提醒",
                                  .summary = "请在iPhone的\"设置-隐私-相机\"选项中,允许本程序访问您的相机",
                                  .rightTitle = "确定"});
}

} // namespace fenniq
