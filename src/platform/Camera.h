#pragma once

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

namespace fenniq {

class Camera {
public:
    /// Both run on the main thread, never inside `open`.
    struct Listener {
        std::function<void(const QImage &)> frame;
        /// The camera is there but can't be used: it is busy, or access is denied.
        std::function<void()> refused;
    };

    virtual ~Camera() = default;

    virtual bool isPresent() const = 0;
    /// The camera runs for as long as the returned session lives.
    [[nodiscard]] virtual std::unique_ptr<QObject> open(Listener listener) = 0;
};

} // namespace fenniq
