#include "player/ElfFile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace fenniq {
namespace {

/// The dependencies as binutils reads them.
QByteArrayList readelfNeeded(const QString &path)
{
    QProcess readelf;
    readelf.start("readelf", {"--dynamic", "--wide", path});
    EXPECT_TRUE(readelf.waitForFinished());
    QByteArrayList names;
    static const QRegularExpression needed(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])");
    for (auto match = needed.globalMatch(QString::fromUtf8(readelf.readAllStandardOutput()));
         match.hasNext();)
        names.append(match.next().captured(1).toUtf8());
    return names;
}

QString qtCore()
{
    Dl_info info{};
    EXPECT_NE(dladdr(reinterpret_cast<const void *>(&qVersion), &info), 0);
    return QFile::decodeName(info.dli_fname);
}

TEST(ElfFile, NamesTheDependenciesThatTheLinkerRecorded)
{
    for (const QString &path : {QFile::symLinkTarget("/proc/self/exe"), qtCore()}) {
        const QByteArrayList expected = readelfNeeded(path);
        ASSERT_FALSE(expected.isEmpty()) << path.toStdString();
        EXPECT_EQ(neededLibraries(path).join(" ").toStdString(), expected.join(" ").toStdString())
            << path.toStdString();
    }
}

TEST(ElfFile, NamesNothingOfWhatIsNoLibraryOrCut)
{
    const QTemporaryDir folder;
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QFile library(qtCore());
    ASSERT_TRUE(library.open(QIODevice::ReadOnly));
    const QByteArray whole = library.readAll();

    for (const QString &path :
         {folder.filePath("missing"), write("empty", {}),
          write("text", QByteArray::fromHex("7f454c46") + " and text"), write("head", whole.left(4096))})
        EXPECT_TRUE(neededLibraries(path).isEmpty()) << path.toStdString();
}

} // namespace
} // namespace fenniq
