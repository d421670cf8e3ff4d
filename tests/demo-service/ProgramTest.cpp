#include "core/Settings.h"
#include "support/Wait.h"

#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

namespace fenniq {
namespace {

TEST(DemoServiceProgram, WritesAConfigForTheClientAndEndsOnSigterm)
{
    const QTemporaryDir folder;
    const QString config = folder.filePath("client.ini");
    QProcess program;
    program.start(DEMO_SERVICE_PROGRAM, {"--write-config", config});
    ASSERT_SOON(QFile::exists(config));

    const Result<Settings> settings = Settings::load(config);
    ASSERT_TRUE(settings);
    const QUrl line(settings->lines.first());
    QTcpSocket idleClient;
    idleClient.connectToHost(line.host(), quint16(line.port()));
    ASSERT_TRUE(idleClient.waitForConnected());

    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
} // namespace fenniq
