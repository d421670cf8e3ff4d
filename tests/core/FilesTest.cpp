#include "core/Files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace fenniq {
namespace {

TEST(InterruptedWrites, OnlyTemporaryCopiesOfTheNamedFilesGo)
{
    const QTemporaryDir folder;
    const QStringList gone{"secrets.json.Ab12Cd", ".probe.zzzzzz", "0a1b.picture.QWE123", "x.PICTURE.a1b2c3"};
    const QStringList kept{"secrets.json",        "secrets.json.Ab12C",   "secrets.json.Ab12Cde",
                           "secrets.json.Ab1-Cd", "secrets.jsonxAb12Cd",  "old.secrets.json.Ab12Cd",
                           "0a1b.picture",        "0a1b.pictures.QWE123", "defaults.json~.Ab12Cd"};
    for (const QString &name : gone + kept)
        ASSERT_TRUE(writeFile(folder.filePath(name), "x")) << name.toStdString();
    ASSERT_TRUE(QDir(folder.path()).mkdir("defaults.json.Ab12Cd"));

    removeInterruptedWrites(folder.path(), {"secrets.json", "defaults.json", ".probe", "*.picture"});

    QStringList left = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept + QStringList{"defaults.json.Ab12Cd"}));
}

} // namespace
} // namespace fenniq
