/*
 * Drives the album picker over files on disk and checks what it hands over. SetUp() fills the
 * pictures folder, pick() opens the picker there, and its callback stores the result in `chosen`,
 * which the tests wait on after their taps.
 */
#include "core/Files.h"
#include "support/journey/Journey.h"
#include "ui/album/AlbumPicker.h"

namespace fenniq::test {
namespace {

class AlbumPicking : public Journey {
protected:
    void SetUp() override
    {
        app.start();
        const QDir album(app.services().platform.folders.pictures);
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // QImage::save() creates no folder, so 旅行 must exist by the time b.jpg is saved.
        ASSERT_TRUE(writeFile(album.filePath("broken.png"), "no picture")
                    && writeFile(album.filePath("旅行/clip.MP4"), "a video")
                    && picture.save(album.filePath("a.png")) && picture.save(album.filePath("旅行/b.jpg")));
    }

    void pick(const AlbumOptions &options)
    {
        presentAlbumPicker(*app.navigator().top(), options, [this](const auto &items) {
            EXPECT_FALSE(app.top<AlbumPicker>()) << "it closes first";
            chosen = items;
        });
    }

    QList<TKPhotoItem> chosen;
};

TEST_F(AlbumPicking, OnlyAReadablePictureIsHandedOver)
{
    pick({});
    app.tap("broken.png");
    ASSERT_SOON(app.toasted("无法读取所选图片"));
    app.tap("a.png");
    ASSERT_SOON(chosen.size() == 1);
    EXPECT_EQ(chosen[0].image.size(), QSize(30, 20));
}

TEST_F(AlbumPicking, SeveralCanBeChosenAcrossFoldersUpToTheLimit)
{
    pick({.maxCount = 2});
    app.tap("旅行");
    app.tap("b.jpg");
    EXPECT_FALSE(app.shows("clip.MP4"));
    app.tap("back");
    app.tap("a.png");
    app.screenshot("album");
    // With b.jpg and a.png the limit of 2 is reached, so this tap must add nothing: the button
    // still reads 2/2.
    app.tap("broken.png");
    app.tap("完成 2/2");
    ASSERT_SOON(chosen.size() == 2);
}

TEST_F(AlbumPicking, AVideoComesAsItsPath)
{
    pick({.media = Media::Videos});
    app.tap("旅行");
    app.screenshot("album-videos");
    app.tap("clip.MP4");
    ASSERT_SOON(chosen.size() == 1);
    // Reading the file back shows that the path leads to the video itself.
    EXPECT_EQ(readFile(chosen[0].path), "a video");
}

} // namespace
} // namespace fenniq::test
