/*
 * Fills a new folder with rendered JPEG scenes and copied MP4 clips, and throws if a file could
 * not be written.
 */
#include "demo-service/SampleAlbum.h"

#include "demo-clips/Clip.h"
#include "demo-clips/Scene.h"

#include <QDir>

namespace fenniq::demo {

void makeSampleAlbum(const QString &folder)
{
    const QDir album(folder);
    if (album.exists())
        return;

    // Results are gathered with &=, which does not short-circuit, so one failure still lets the
    // remaining files be tried.
    bool isWhole = album.mkpath(".");
    for (int scene = 0; scene < Clip::sceneCount; ++scene)
        isWhole &=
            Scene(scene, {900, 900}).frame().save(album.filePath(QString("风景%1.jpg").arg(scene + 1)));
    for (const Clip clip : {Clip{3}, Clip{6}, Clip{18}}) {
        isWhole &= QFile::copy(FENNIQ_CLIP_FOLDER "/" + clip.file(),
                               album.filePath(QString("旅途%1.mp4").arg(clip.number)));
    }
    if (!isWhole)
        throw std::runtime_error("cannot fill " + folder.toStdString());
}

} // namespace fenniq::demo
