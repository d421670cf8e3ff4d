#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// What the login page and the bind-phone page share: the rules of the SMS form, and the new registration
/// from which the account's token comes once the service has accepted a sign-in.
class SignInController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")

public:
    /// True when the number is well-formed and a code has been asked for.
    Q_INVOKABLE bool checkPhoneAndSendCode(const QString &phone);
    Q_INVOKABLE void checkPhoneLogin(const QString &phone, const QString &code);

protected:
    /// `fingerprintKey` names the stored fingerprint that the new registration sends.
    SignInController(Context &context, const QString &view, QString fingerprintKey);

    /// Sends the request, unless a sign-in is under way, and registers again if it is accepted.
    void signIn(const Request &request, const Hud &hud);

    /// The form has passed its checks.
    virtual void phoneLogin(const QString &phone, const QString &code) = 0;
    virtual void didAccept() {}
    /// The new token is stored.
    virtual void didRegister() {}

private:
    void registerDeviceAfterLogin();
    void handleRegisterAnswer(const Answer &answer);
    void showRefusal(const Answer &answer);

    const QString m_fingerprintKey;
    RequestHandle m_signIn;
};

} // namespace fenniq
