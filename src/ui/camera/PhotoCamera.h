#pragma once

#include "ui/camera/CameraFeed.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// Takes one photo, which the user may keep or take again.
class PhotoCamera : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through presentCamera()")
    Q_PROPERTY(fenniq::CameraFeed *feed READ feed CONSTANT)

public:
    using Taken = std::function<void(const QImage &)>;

    PhotoCamera(Context &context, Taken taken);

    CameraFeed *feed() { return &m_feed; }
    Q_INVOKABLE void shoot() { m_feed.stop(); }
    Q_INVOKABLE void retake() { m_feed.start(); }
    Q_INVOKABLE void keep();

private:
    void viewWillAppear() override { m_feed.start(); }
    void viewDidDisappear() override { m_feed.stop(); }

    CameraFeed m_feed;
    Taken m_taken;
};

/// Slides the camera up over `page`. `taken` runs after it has closed, and never once that page is gone.
void presentCamera(QVX_BaseViewController &page, PhotoCamera::Taken taken);

} // namespace fenniq
