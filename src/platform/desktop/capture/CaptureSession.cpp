// The camera's session through Qt Multimedia, in a module of its own: Qt Multimedia and the sound libraries
// under it would otherwise be loaded and linked at every launch, before main, for a camera that few launches
// open.

#include "platform/Camera.h"

#include <QCamera>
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
} // namespace fenniq

/// The caller owns the session.
extern "C" Q_DECL_EXPORT QObject *fenniqOpenCamera(const fenniq::Camera::Listener *listener)
{
    return new fenniq::CaptureSession(*listener);
}
