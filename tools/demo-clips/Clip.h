#pragma once

#include <QSize>
#include <QString>

namespace fenniq::demo {

/// One of the sample clips that the build makes. Everything about it follows from its number.
struct Clip {
    enum class Format { Mp4, Hls, EncryptedHls };

    static constexpr int sceneCount = 9;
    static constexpr int count = 4 * sceneCount; ///< Every scene in four lights.
    static constexpr int advert = count;         ///< The number of one more clip, which no video uses.
    static constexpr int seconds = 20;

    int number = 0;

    bool isLandscape() const { return number % 8 == 2; }
    QSize size() const { return isLandscape() ? QSize(960, 540) : QSize(480, 1040); }
    Format format() const { return number == advert ? Format::Hls : Format(number % 3); }
    /// The file to play, relative to the folder of clips.
    QString file() const
    {
        return QString::number(number) + (format() == Format::Mp4 ? "/clip.mp4" : "/clip.m3u8");
    }
};

} // namespace fenniq::demo
