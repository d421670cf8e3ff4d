#include <QGuiApplication>
#include <QTemporaryDir>

#include <clocale>
#include <gmock/gmock.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);

    // No test may touch the folders or the display of the person who runs it.
    const QTemporaryDir home;
    for (const char *name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
