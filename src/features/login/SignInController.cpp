#include "features/login/SignInController.h"

#include "service/api/LoginConfigApi.h"

#include <QRegularExpression>

namespace fenniq {
namespace {

bool isPhoneNumber(const QString &text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern("1[0-9]{10}"));
    return form.match(text).hasMatch();
}

} // namespace

SignInController::SignInController(Context &context, const QString &view, QString fingerprintKey)
    : QVX_BaseViewController(context, view)
    , m_fingerprintKey(std::move(fingerprintKey))
{
}

bool SignInController::checkPhoneAndSendCode(const QString &phone)
{
    if (!isPhoneNumber(phone)) {
        showToast(ToastKind::Error, "请输入手机号码。");
        return false;
    }
    const auto tell = [this](const Answer &answer) {
        if (answer.accepted())
            context().hud.flash(this, PJProgressHUD::Success, "短信已发送");
        else
            showRefusal(answer);
    };
    requestWithHud(LoginConfigApi::SendSMS(phone), tell, {.mode = PJProgressHUD::Spinner});
    return true;
}

void SignInController::checkPhoneLogin(const QString &phone, const QString &code)
{
    if (!isPhoneNumber(phone))
        showToast(ToastKind::Error, "请输入手机号。");
    else if (code.isEmpty())
        showToast(ToastKind::Error, "请输入验证码。");
    else
        phoneLogin(phone, code);
}

void SignInController::signIn(const Request &request, const Hud &hud)
{
    if (m_signIn.isPending())
        return;
    const auto handleLoginAnswer = [this](const Answer &answer) {
        if (!answer.accepted()) {
            showRefusal(answer);
            return;
        }
        didAccept();
        registerDeviceAfterLogin();
    };
    m_signIn = requestWithHud(request, handleLoginAnswer, hud);
}

void SignInController::registerDeviceAfterLogin()
{
    const auto fingerprint = services().platform.defaults->text(m_fingerprintKey);
    if (!fingerprint)
        return;
    m_signIn = request(LoginConfigApi::registerDevice(services().session.deviceCode(), *fingerprint, "", ""),
                       [this](const Answer &answer) { handleRegisterAnswer(answer); });
}

void SignInController::handleRegisterAnswer(const Answer &answer)
{
    if (!answer.failed() && !answer.ok()) {
        showRefusal(answer);
        return;
    }
    const auto registration = answer.as<RegisterConfigModel>();
    if (!registration || !services().session.applySignIn(*registration)) {
        showToast(ToastKind::Error, "设备注册失败，请重新打开APP.");
        return;
    }
    services().session.refreshUserInfo();
    didRegister();
}

void SignInController::showRefusal(const Answer &answer)
{
    if (const QString text = answer.refusalText(); !text.isEmpty())
        context().hud.flash(this, PJProgressHUD::Text, text);
}

} // namespace fenniq
