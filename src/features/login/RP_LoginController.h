#pragma once

#include "features/login/ScanWrapper.h"
#include "features/login/SignInController.h"

namespace fenniq {

/// Ties this device to an existing account, by phone and SMS code or by the account's identity card.
class RP_LoginController : public fenniq::SignInController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(bool byCard READ isByCard NOTIFY tabChanged)
    Q_PROPERTY(fenniq::CameraFeed *feed READ feed CONSTANT)

public:
    explicit RP_LoginController(Context &context);

    bool isByCard() const { return m_byCard; }
    CameraFeed *feed() { return m_scanner.feed(); }

    /// Choosing the card's tab again is how scanning restarts after a read.
    Q_INVOKABLE void changeTab(bool byCard);
    Q_INVOKABLE void fromAlbum() { m_scanner.readAlbumQRCode(); }
    Q_INVOKABLE void gotoKefu();

signals:
    void tabChanged();

private:
    void viewWillAppear() override { setupScanning(); }
    void viewDidDisappear() override { m_scanner.stopScanning(); }
    void phoneLogin(const QString &phone, const QString &code) override;
    void didRegister() override;

    void setupScanning();
    void qrLogin(const QString &text);
    void explainCameraRefusal();

    ScanWrapper m_scanner;
    bool m_byCard = false;
};

} // namespace fenniq
