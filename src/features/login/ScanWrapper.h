#pragma once

#include "service/pictures/QrCodes.h"
#include "ui/camera/CameraFeed.h"

#include <QFutureWatcher>

namespace fenniq {

class QVX_BaseViewController;

/// Reads one code, from the camera or from a picture of the album, off the GUI thread.
class ScanWrapper : public QObject {
    Q_OBJECT

public:
    ScanWrapper(QVX_BaseViewController &page, CodeTypes cameraCodeTypes);

    /// Looks at frames until one holds a code, and then stops the camera.
    void startScanning() { m_feed.start(); }
    void stopScanning() { m_feed.stop(); }
    /// Lets the user choose a picture, and looks for a QR code in it.
    void readAlbumQRCode();

    CameraFeed *feed() { return &m_feed; }

signals:
    /// The text may be a credential: it is never to be logged.
    void scanned(const QString &text);

private:
    using Reading = QFutureWatcher<std::optional<QString>>;

    void readFrame();
    void deliver(const std::optional<QString> &text);

    QVX_BaseViewController &m_page;
    const CodeTypes m_cameraCodeTypes;
    CameraFeed m_feed;
    Reading m_frameReading;
    Reading m_albumReading;
    bool m_isReadingFrame = false;
};

} // namespace fenniq
