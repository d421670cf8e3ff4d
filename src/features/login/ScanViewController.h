#pragma once

#include "features/login/ScanWrapper.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// Reads one QR or bar code, hands its text to whoever opened the page, and closes.
class ScanViewController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::CameraFeed *feed READ feed CONSTANT)

public:
    ScanViewController(Context &context, const route::Scanner &route);

    CameraFeed *feed() { return m_scanObj.feed(); }
    Q_INVOKABLE void fromAlbum() { m_scanObj.readAlbumQRCode(); }

private:
    void viewWillAppear() override { m_scanObj.startScanning(); }
    void viewDidDisappear() override { m_scanObj.stopScanning(); }

    ScanWrapper m_scanObj;
};

} // namespace fenniq
