#include "features/login/QVX_BindPhoneContoller.h"

#include "service/StoredKeys.h"
#include "service/api/LoginConfigApi.h"

namespace fenniq {

QVX_BindPhoneContoller::QVX_BindPhoneContoller(Context &context)
    : SignInController(context, "Login/BindPhonePage", DefaultsKey::kWebPrint)
{
    const QString stored = services().userModel.user().bind_mobile.value_or(QString());
    m_unbind = stored.size() > 3; // A bare "+86" is no number.
    if (m_unbind)
        m_boundNumber = stored.split("+86").last();
}

void QVX_BindPhoneContoller::phoneLogin(const QString &phone, const QString &code)
{
    // The spinner comes with a bounce.
    signIn(m_unbind ? LoginConfigApi::UnbindPhone(phone, code) : LoginConfigApi::BindPhone(phone, code),
           {.mode = PJProgressHUD::Spinner, .bounces = true});
}

void QVX_BindPhoneContoller::didAccept()
{
    showToast(ToastKind::Success, m_unbind ? "解绑成功" : "绑定成功");
}

} // namespace fenniq
