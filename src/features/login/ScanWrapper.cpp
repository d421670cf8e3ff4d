#include "features/login/ScanWrapper.h"

#include "ui/album/AlbumPicker.h"

#include <QtConcurrentRun>

namespace fenniq {

ScanWrapper::ScanWrapper(QVX_BaseViewController &page, CodeTypes cameraCodeTypes)
    : m_page(page)
    , m_cameraCodeTypes(cameraCodeTypes)
    , m_feed(*page.services().platform.camera)
{
    connect(&m_feed, &CameraFeed::frameChanged, this, &ScanWrapper::readFrame);
    connect(&m_frameReading, &Reading::finished, this, [this] {
        m_isReadingFrame = false;
        if (m_feed.state() == CameraFeed::Running)
            deliver(m_frameReading.result());
    });
    connect(&m_albumReading, &Reading::finished, this, [this] { deliver(m_albumReading.result()); });
}

void ScanWrapper::readAlbumQRCode()
{
    presentAlbumPicker(m_page, {}, [this](const QList<TKPhotoItem> &items) {
        m_albumReading.setFuture(QtConcurrent::run(detectQRCode, items.first().image, CodeTypes::Qr));
    });
}

void ScanWrapper::readFrame()
{
    // Frames that arrive meanwhile are shown but not read.
    if (!std::exchange(m_isReadingFrame, true))
        m_frameReading.setFuture(QtConcurrent::run(detectQRCode, m_feed.frame(), m_cameraCodeTypes));
}

void ScanWrapper::deliver(const std::optional<QString> &text)
{
    if (!text || !m_page.isShown())
        return;
    stopScanning();
    emit scanned(*text);
}

} // namespace fenniq
