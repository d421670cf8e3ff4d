#pragma once

#include "features/creator/import/videoInfo.h"
#include "player/VideoProbe.h"

#include <QFuture>

namespace fenniq {

/// The record of the video at `path`, as far as its name and `summary` tell it.
videoInfo describeVideo(const QString &path, const VideoSummary &summary);

/// Copies `source` to `video.pathStr` and hashes it in the same pass, off the GUI thread. The result is
/// `video` with its length and hashes; progress is in percent. A failure or a cancel leaves no result and no
/// copy.
QFuture<videoInfo> copyAndHash(const QString &source, const videoInfo &video);

} // namespace fenniq
