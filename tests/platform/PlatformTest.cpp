#include "platform/Platform.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace fenniq {
namespace {

bool isOwnerOnly(const QString &path)
{
    return QFile::exists(path)
           && !(QFile::permissions(path)
                & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
}

class Profile : public testing::Test {
protected:
    Platform start() { return std::move(*Platform::create(m_profile.path())); }

    QTemporaryDir m_profile;
};

TEST_F(Profile, KeepsDefaultsAndSecretsForTheNextRun)
{
    {
        const Platform first = start();
        first.defaults->setText("text", "搜索");
        first.defaults->setValue("number", 1234);
        first.defaults->setText("removed", "x");
        first.defaults->remove("removed");
        first.secrets->setText("token", "secret");
        first.defaults->setText("replaced", "old");
        first.defaults->setTexts(
            {{"replaced", "new"}, {"text", std::nullopt}, {"text", "搜索"}, {"batch", "批"}});
        first.secrets->setText("gone", "secret");
        first.secrets->setTexts({{"gone", std::nullopt}, {"blob", "secret blob"}});
    }

    const Platform second = start();
    EXPECT_EQ(second.defaults->text("replaced"), "new");
    EXPECT_EQ(second.defaults->text("batch"), "批");
    EXPECT_EQ(second.secrets->text("gone"), std::nullopt);
    EXPECT_EQ(second.secrets->text("blob"), "secret blob");
    EXPECT_EQ(second.defaults->text("text"), "搜索");
    EXPECT_EQ(second.defaults->value("number"), 1234);
    EXPECT_EQ(second.defaults->text("number"), std::nullopt);
    EXPECT_TRUE(second.defaults->value("removed").isUndefined());
    EXPECT_EQ(second.secrets->text("token"), "secret");

    QStringList holders;
    for (QDirIterator files(m_profile.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        if (const QString path = files.next(); readFile(path)->contains("secret"))
            holders << path;
    }
    ASSERT_EQ(holders.size(), 1);
    EXPECT_TRUE(isOwnerOnly(holders.first()));
}

TEST_F(Profile, DamagedSecretsAreNotTakenForNone)
{
    const auto isReadable = [this] {
        std::optional<bool> result;
        start().secrets->open({"token"}, [&](bool readable) { result = readable; });
        return result;
    };
    EXPECT_EQ(isReadable(), true);
    ASSERT_TRUE(writeFile(start().folders.home + "/secrets.json", R"({"token": "sec)"));
    EXPECT_EQ(isReadable(), false);
}

TEST_F(Profile, ThatCannotBeWrittenIsRefused)
{
    const QString file = m_profile.filePath("file");
    ASSERT_TRUE(writeFile(file, {}));
    EXPECT_THAT(Platform::create(file).error().toStdString(), testing::HasSubstr(file.toStdString()));
}

TEST_F(Profile, AlbumKeepsEveryPictureAndSaysWhenItCannot)
{
    const Platform platform = start();
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);

    const auto poster = platform.album->save(picture);
    const auto card = platform.album->save(picture, FileAccess::OwnerOnly);
    ASSERT_TRUE(poster && card);
    EXPECT_NE(poster, card);
    EXPECT_TRUE(poster->startsWith(m_profile.filePath("Pictures/")));
    EXPECT_EQ(QImage(*poster), picture);
    EXPECT_TRUE(isOwnerOnly(*card));

    EXPECT_EQ(platform.album->save(QImage()), std::nullopt);
    ASSERT_TRUE(QDir(platform.folders.pictures).removeRecursively()
                && writeFile(platform.folders.pictures, {}));
    EXPECT_EQ(platform.album->save(picture), std::nullopt);
}

} // namespace
} // namespace fenniq
