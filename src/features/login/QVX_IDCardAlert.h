#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

#include <QImage>

namespace fenniq {

/// The identity card: a picture whose QR code signs in to this account on another device.
class QVX_IDCardAlert : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString inviteCode READ inviteCode NOTIFY changed)
    Q_PROPERTY(QString website READ website NOTIFY changed)
    /// What the QR code holds; empty while the account's record has not arrived.
    Q_PROPERTY(QString credential READ credential NOTIFY changed)

public:
    explicit QVX_IDCardAlert(Context &context);

    QString inviteCode() const;
    QString website() const;
    QString credential() const;

    /// Takes the card as its view has drawn it.
    Q_INVOKABLE void saveToalbum(const QImage &card);
    Q_INVOKABLE void skipToBindPhoneNum();

signals:
    void changed();

private:
    void viewDidLoad() override;
    std::optional<UserInfoModel> holder() const;
};

} // namespace fenniq
