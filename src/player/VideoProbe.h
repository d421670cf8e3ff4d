#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace fenniq {

struct VideoSummary {
    QImage firstFrame;   ///< upright, at the video's own size
    double duration = 0; ///< seconds
};

/// Reads a local video file off the GUI thread. `completion` gets nothing when the file is no video; it runs
/// later, on the calling thread, and not at all when `owner` is gone by then.
void probeVideoFile(const QString &path, QObject *owner,
                    std::function<void(const std::optional<VideoSummary> &)> completion);

} // namespace fenniq
