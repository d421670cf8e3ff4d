#pragma once

#include <QString>

#include <optional>

namespace fenniq {

/// What the player tells about a paid video.
struct CoinsVideoModel {
    qint64 videoCoins = 0;
    bool isCoinsVideo = false;
    qint64 coinsUserPacket = 0; ///< The balance of the viewer.
    QString userName;
};

/// What the player hands back with a request to try again.
struct QVX_VideoModel {
    std::optional<QString> videoName;
    std::optional<QString> videoUrl;
    float videoPlaySinceTime = 0; ///< In seconds.
};

} // namespace fenniq
