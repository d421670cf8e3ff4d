#include "platform/desktop/DesktopCamera.h"

#include <QCamera>
#include <QDir>
#include <QMediaCaptureSession>
#include <QVideoFrame>
#include <QVideoSink>

namespace fenniq {
namespace {

class CaptureSession final : public QObject {
public:
    explicit CaptureSession(const Camera::Listener &listener)
    {
        connect(
            &m_sink, &QVideoSink::videoFrameChanged, this,
            [deliver = listener.frame](const QVideoFrame &frame) {
                if (frame.isValid())
                    deliver(frame.toImage());
            },
            Qt::QueuedConnection);
        connect(&m_camera, &QCamera::errorOccurred, this, listener.refused, Qt::QueuedConnection);

        m_pipeline.setCamera(&m_camera);
        m_pipeline.setVideoSink(&m_sink);
        // A device that this user may not open is not even listed.
        if (m_camera.isAvailable())
            m_camera.start();
        else
            QMetaObject::invokeMethod(this, listener.refused, Qt::QueuedConnection);
    }

private:
    QCamera m_camera;
    QVideoSink m_sink;
    QMediaCaptureSession m_pipeline;
};

} // namespace

bool DesktopCamera::isPresent() const
{
    return !QDir("/dev").entryList({"video*"}, QDir::System).isEmpty();
}

std::unique_ptr<QObject> DesktopCamera::open(Listener listener)
{
    return std::make_unique<CaptureSession>(listener);
}

} // namespace fenniq
