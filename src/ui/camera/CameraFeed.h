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
    /// Whether the last start found a camera at all; an unavailable one that was found was refused.
    Q_PROPERTY(bool found READ found NOTIFY foundChanged)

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
    bool found() const { return m_found; }
    QImage frame() const { return m_frame; }

signals:
    void stateChanged();
    void foundChanged();
    void frameChanged();
    void refused();

private:
    void end(State state);
    void setState(State state);

    Camera &m_camera;
    std::unique_ptr<QObject> m_session;
    State m_state = Stopped;
    bool m_found = true;
    QImage m_frame;
};

} // namespace fenniq
