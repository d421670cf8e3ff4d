/*
 * Plays a camera with a timer that reads a shared scene on its ticks, so a test can change the
 * picture or refuse access while a session is open.
 */
#pragma once

#include "platform/Camera.h"

#include <QTimer>

namespace fenniq::test {

/// What stands before a test's camera.
struct CameraScene {
    bool isPresent = true;
    bool isRefused = false;
    QImage picture; ///< A grey wall while this is null.
    int openSessions = 0;
    int frames = 0;
};

/// A camera that is fed from pictures.
class PictureCamera final : public Camera {
public:
    explicit PictureCamera(CameraScene &scene)
        : m_scene(scene)
    {
    }

    bool isPresent() const override { return m_scene.isPresent; }

    std::unique_ptr<QObject> open(Listener listener) override
    {
        auto session = std::make_unique<QTimer>();
        ++m_scene.openSessions;
        // The lambdas hold the scene rather than the camera, so the scene must outlive the
        // sessions. Destroying a session stops its timer and lowers the count.
        QObject::connect(session.get(), &QObject::destroyed, [&scene = m_scene] { --scene.openSessions; });
        session->callOnTimeout([&scene = m_scene, listener] {
            // A refusal is repeated on later ticks and counts no frame.
            if (scene.isRefused)
                return listener.refused();
            QImage wall(320, 240, QImage::Format_RGB32);
            wall.fill(Qt::darkGray);
            ++scene.frames;
            listener.frame(scene.picture.isNull() ? wall : scene.picture);
        });
        session->start(33);
        return session;
    }

private:
    CameraScene &m_scene;
};

} // namespace fenniq::test
