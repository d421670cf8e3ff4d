#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// Takes the invite code of whoever invited the user, or shows the one that is bound already.
class QVX_SetInviteCodeController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString boundCode MEMBER m_boundCode CONSTANT)

public:
    explicit QVX_SetInviteCodeController(Context &context);

    Q_INVOKABLE void saveBtnClick(const QString &text);

private:
    void handleAnswer(const Answer &answer, const QString &code);

    QString m_boundCode;
    RequestHandle m_request;
};

} // namespace fenniq
