/*
 * Runs the real client program with settings it can't work with, and expects each run to end by
 * itself with a failure code and one line on the error output.
 */
#include "core/Files.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace fenniq::test {
namespace {

TEST(CommandLine, WhatCannotWorkEndsInOneMessageAndAFailure)
{
    const QTemporaryDir folder;
    const QString good = folder.filePath("good.ini");
    const QString bad = folder.filePath("bad.ini");
    ASSERT_TRUE(writeFile(good, "[service]\nlines=http://127.0.0.1:1\n"));
    // The bad value stands on the second line, which the message has to name.
    ASSERT_TRUE(writeFile(bad, "[service]\nlines=nowhere\n"));

    const std::pair<QStringList, QString> cases[] = {
        {{}, "fenniq.ini does not exist"},
        {{"--config", bad}, bad + ", line 2"},
        // Under a file, so that not even root can write it.
        {{"--config", good, "--profile", good + "/profile"}, "cannot write to the profile folder " + good},
        {{"--volume"}, "volume"},
    };
    for (const auto &[arguments, message] : cases) {
        QProcess client;
        client.start(CLIENT_PROGRAM, arguments);
        ASSERT_TRUE(client.waitForFinished());
        // A crash can leave a code other than zero too, so the way the process ended is checked
        // separately.
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(client.exitCode(), 0);
        const QByteArray errors = client.readAllStandardError();
        EXPECT_THAT(errors.toStdString(), testing::HasSubstr(message.toStdString()));
        EXPECT_EQ(errors.count('\n'), 1) << errors.data();
    }
}

} // namespace
} // namespace fenniq::test
