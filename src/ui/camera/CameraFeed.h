#pragma once

#include "platform/Camera.h"

#include <QtQml/qqmlregistration.h>

namespace fenniq {

/// One use of the camera: at most one session, and its latest frame for a `CameraPreview` to show.
class CameraFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a controller")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum State { Stopped, Readying, Running, Unavailable };
    Q_ENUM(State)

    explicit CameraFeed(Camera &camera)
        : m_camera(camera)
    {
    }

    /// Does nothing while the camera is on already.
    void start();
    /// The last frame stays.
    void stop() { end(Stopped); }

    State state() const { return m_state; }
    QImage frame() const { return m_frame; }

signals:
    void stateChanged();
    void frameChanged();
    void refused();

private:
    void end(State state);
    void setState(State state);

    Camera &m_camera;
    std::unique_ptr<QObject> m_session;
    State m_state = Stopped;
    QImage m_frame;
};

} // namespace fenniq
