/*
 * Runs a camera session through its states: start() opens it, a frame moves it to Running, and
 * end() drops the handle.
 */
#include "ui/camera/CameraFeed.h"

#include <QTimer>

#include <utility>

namespace fenniq {

void CameraFeed::start()
{
    if (m_state == Readying || m_state == Running)
        return;
    const bool present = m_camera.isPresent();
    if (std::exchange(m_found, present) != present)
        emit foundChanged();
    if (!present) {
        setState(Unavailable);
        return;
    }
    const auto showFrame = [this](const QImage &frame) {
        // Stored before either signal, so a listener to the state or to the frame already reads
        // the new image.
        m_frame = frame;
        setState(Running);
        emit frameChanged();
    };
    // Queued, as a session can't be ended from inside its own call.
    const auto giveUp = [this] {
        QTimer::singleShot(0, this, [this] {
            // A stop() may have run before this queued call; the feed then stays Stopped and no
            // refusal is announced.
            if (!m_session)
                return;
            end(Unavailable);
            emit refused();
        });
    };
    m_session = m_camera.open({showFrame, giveUp});
    setState(Readying);
}

void CameraFeed::end(State state)
{
    m_session.reset();
    setState(state);
}

void CameraFeed::setState(State state)
{
    if (std::exchange(m_state, state) != state)
        emit stateChanged();
}

} // namespace fenniq
