#include "app/AppDelegate.h"

#include "app/InterfaceFont.h"
#include "app/routes/Bindings.h"
#include "core/Cipher.h"
#include "core/LoadingQuiet.h"
#include "player/MpvLibrary.h"
#include "service/pictures/PictureDecoder.h"
#include "ui/navigation/QVX_BaseViewController.h"
#include "ui/pictures/Picture.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlEngine>
#include <QtConcurrent>

#include <malloc.h>
#include <unistd.h>

namespace fenniq {

void AppDelegate::prepareProcess()
{
    // Each video has new decoder threads. With a heap for each, freed frames would pile up unused.
    mallopt(M_ARENA_MAX, 2);
    // The feed plays as soon as the tabs are up, and the player's libraries take longer to load than the
    // whole launch, some 100 ms: they begin before anything else.
    MpvLibrary::preload();

    // The browser engine is loaded with the first web page, but needs these from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

namespace {

/// Whether `folder` holds a device node whose name `fits`. Told without name filters, which would bring in
/// the regular expressions' compiler for the rest of the run.
bool hasDevice(const QString &folder, bool (*fits)(QStringView name))
{
    return std::ranges::any_of(QDir(folder).entryList(QDir::System), fits);
}

/// Whether OpenGL here is a rasteriser on the processors, or missing.
bool hasOnlySoftwareOpenGL()
{
    // Without a device node no driver reaches a graphics card, and asking would load the rasteriser.
    const auto isGraphicsNode = [](QStringView name) {
        return name.startsWith(u"renderD") || name.startsWith(u"card");
    };
    const auto isNvidiaCard = [](QStringView name) {
        constexpr QStringView kPrefix = u"nvidia";
        return name.startsWith(kPrefix) && name.size() > kPrefix.size() && name.at(kPrefix.size()).isDigit();
    };
    if (!hasDevice("/dev/dri", isGraphicsNode) && !hasDevice("/dev", isNvidiaCard))
        return true;
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface))
        return true;
    const QByteArray renderer = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    context.doneCurrent();
    return renderer.contains("llvmpipe") || renderer.contains("softpipe") || renderer.contains("Software")
           || renderer.contains("SWR");
}

} // namespace

void AppDelegate::chooseRenderer()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    if (hasOnlySoftwareOpenGL())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

AppDelegate::AppDelegate(Settings settings, Platform platform)
    : m_services(std::move(settings), std::move(platform))
    , m_context(m_services)
{
    // The launch would begin with both on this thread: fontconfig reading its configuration and the fonts'
    // list for the launch screen's first text, and OpenSSL loading its ciphers for the first answer. The
    // interface's font joins the list before it is read.
    interfaceFont::nameFallback();
    QThreadPool::globalInstance()->start([] {
        interfaceFont::addFiles();
        QFontDatabase::families();
    });
    QThreadPool::globalInstance()->start(prepareCiphers);
    bindRoutes(m_context.navigator);

    m_window.engine()->addImportPath("qrc:/qt/qml");
    installPictureLoader(*m_window.engine(), m_services.pictures);
    // Every text names the theme's family; the first to be laid out would still open the system's default
    // font, for good, unless that is the same.
    QFont font = QGuiApplication::font();
    font.setFamily(interfaceFont::kFamily);
    QGuiApplication::setFont(font);
    m_window.setTitle("Fenniq");
    // Given a file's name, QIcon would load every picture plugin. The picture is decoded aside once the
    // player's libraries are in, as nothing of the launch waits for it.
    LoadingQuiet::instance().afterwards(&m_window, [this] {
        QtConcurrent::run(decodePictureFile, m_services.pictures.localPath("appIcon"), PictureShape{})
            .then(&m_window,
                  [this](const DecodedPicture &icon) { m_window.setIcon(QPixmap::fromImage(icon.image())); });
    });
    m_window.setColor(Qt::black);
    m_window.setResizeMode(QQuickView::SizeRootObjectToView);
    m_window.resize(kWindowSize);

    QObject::connect(m_context.navigator.stack(), &QVX_NavigationController::topChanged, &m_window,
                     [this] { followOrientation(); });
    QObject::connect(&m_services.aesPlugin, &AESPlugin::tokenRefreshFailed, &m_window,
                     [this](const QString &text) { m_context.toasts.showToast(ToastKind::Error, text); });
}

void AppDelegate::start()
{
    m_startUp.start();
    m_window.setInitialProperties({{"navigator", QVariant::fromValue(&m_context.navigator)},
                                   {"hud", QVariant::fromValue(&m_context.hud)},
                                   {"toasts", QVariant::fromValue(&m_context.toasts)}});
    m_window.setSource(QUrl("qrc:/qt/qml/Fenniq/App/Main.qml"));
    // The tabs and the home page are ready when the launch is over, as their types are loaded on the loader's
    // thread while this one shows the launch screen.
    compileAhead({"App/TabsPage", "Feed/HomePage"});
    m_window.show();
}

void AppDelegate::compileAhead(std::initializer_list<const char *> views)
{
    for (const char *view : views) {
        const QUrl address(QString("qrc:/qt/qml/Fenniq/%1.qml").arg(view));
        m_compiledAhead.push_back(
            std::make_unique<QQmlComponent>(m_window.engine(), address, QQmlComponent::Asynchronous));
    }
}

void AppDelegate::followOrientation()
{
    const QVX_BaseViewController *page = m_context.navigator.stack()->visiblePage();
    const bool landscape = page && page->landscape();
    if (std::exchange(m_landscape, landscape) != landscape)
        m_window.resize(m_window.size().transposed());
}

} // namespace fenniq
