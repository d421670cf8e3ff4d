/*
 * Opens the file in a temporary, paused PlaybackEngine and waits for a failure or for the first
 * frame, whichever comes first. Either one stops the engine, schedules its deletion and calls the
 * completion.
 */
#include "player/VideoProbe.h"

#include "player/PlaybackEngine.h"

#include <QFileInfo>

namespace fenniq {

void probeVideoFile(const QString &path, QObject *owner,
                    std::function<void(const std::optional<VideoSummary> &)> completion)
{
    auto *engine = new PlaybackEngine(MediaOrigin::LocalFile, owner);
    const auto finish = [engine,
                         completion = std::move(completion)](const std::optional<VideoSummary> &result) {
        // Stopping first makes later reports stale, so the completion can't run twice. Deletion is
        // deferred because this runs inside one of the engine's own signals.
        engine->stop();
        engine->deleteLater();
        completion(result);
    };

    QObject::connect(engine, &PlaybackEngine::failed, engine, [finish] { finish(std::nullopt); });
    QObject::connect(engine, &PlaybackEngine::opened, engine, [engine, finish](QSize, double duration) {
        // Connected only now, so that the frame's handler can hold the duration.
        QObject::connect(engine, &PlaybackEngine::frameReady, engine,
                         [finish, duration](const QImage &frame) {
                             finish(VideoSummary{frame, duration});
                         });
    });
    engine->setPaused(true);
    // An absolute path can't be mistaken for an address.
    engine->load(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
}

} // namespace fenniq
