#pragma once

#include "features/login/SignInController.h"

namespace fenniq {

/// Binds a phone number to the account, or releases the one that is bound. Which of the two is settled when
/// the page opens.
class QVX_BindPhoneContoller : public fenniq::SignInController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(bool unbind MEMBER m_unbind CONSTANT)
    Q_PROPERTY(QString boundNumber MEMBER m_boundNumber CONSTANT)

public:
    explicit QVX_BindPhoneContoller(Context &context);

private:
    void phoneLogin(const QString &phone, const QString &code) override;
    void didAccept() override;

    bool m_unbind = false;
    QString m_boundNumber;
};

} // namespace fenniq
