#include "support/PrivateDisplay.h"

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
    // Offscreen, in the software scene graph that the app picks without a GPU; or, when FENNIQ_TEST_RENDERER
    // is "opengl", in OpenGL, on an X server of the program's own, since offscreen windows draw no OpenGL.
    fenniq::test::PrivateDisplay display;
    if (qEnvironmentVariable("FENNIQ_TEST_RENDERER") == "opengl") {
        if (!display.start())
            return 1;
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QSG_RHI_BACKEND", "opengl");
        qunsetenv("QT_QUICK_BACKEND");
        // Glyphs on a window are drawn with coloured fringes, which no drawing of an item alone on a
        // transparent ground can have; grey edges let the two be compared.
        qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
