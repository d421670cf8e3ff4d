#include "core/Settings.h"
#include "support/Wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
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

    // The pages that the client finds by its settings are on a host of their own.
    EXPECT_EQ(settings->creatorPagesHost, settings->staticPagesHost);
    const QUrl pages(settings->staticPagesHost);
    EXPECT_EQ(pages.host(), line.host());
    EXPECT_NE(pages.port(), line.port());
    QNetworkAccessManager network;
    const std::unique_ptr<QNetworkReply> tips(
        network.get(QNetworkRequest(pages.resolved(QUrl("/html/fx.html")))));
    ASSERT_SOON(tips->isFinished());
    EXPECT_EQ(tips->attribute(QNetworkRequest::HttpStatusCodeAttribute), 200);

    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
} // namespace fenniq
