#include "core/QuietTerminal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fenniq {
namespace {

QStringList said;

class QuietTerminalTest : public testing::Test {
protected:
    void SetUp() override
    {
        qputenv("TMPDIR", m_temporary.path().toLocal8Bit());
        qunsetenv("XDG_RUNTIME_DIR");
        said.clear();
        qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { said.append(message); });
    }

    QString folder() const
    {
        return m_temporary.filePath(QString("runtime-") + getpwuid(geteuid())->pw_name);
    }

    QTemporaryDir m_temporary;
};

TEST_F(QuietTerminalTest, NamesAnOwnerOnlyRuntimeFolderAndDropsOnlyTheBrowserEnginesKnownWarnings)
{
    quietenTerminal();
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), folder());
    EXPECT_EQ(QFile::permissions(folder()) & 0x0077, 0); // No one but the owner.

    qWarning(
        "QWebEngineLoadingInfo is neither a QObject, nor default- and copy-constructible. You should not "
        "use it as a QML type.");
    qWarning("QWebEngineView failed to load");
    qWarning("something else");
    EXPECT_THAT(said, testing::ElementsAre("QWebEngineView failed to load", "something else"));
}

TEST_F(QuietTerminalTest, LeavesTheRuntimeFolderToQtWhereAnotherCanReadIt)
{
    ASSERT_TRUE(QDir().mkdir(folder()));
    chmod(QFile::encodeName(folder()).constData(), 0755);
    quietenTerminal();
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
}

} // namespace
} // namespace fenniq
