#pragma once

#include "platform/Camera.h"

namespace fenniq {

/// The default video device, through Qt Multimedia, which is loaded only once a camera is opened.
class DesktopCamera final : public Camera {
public:
    bool isPresent() const override;
    std::unique_ptr<QObject> open(Listener listener) override;
};

} // namespace fenniq
