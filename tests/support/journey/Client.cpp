/*
 * Runs the real app against the demo service, with the clipboard, browser, camera and idle timer
 * replaced by objects that tests can watch or steer. launch() builds a Platform, swaps those
 * parts, creates the AppDelegate and starts it; start() also waits until the app is usable. The
 * replacements write into the Client's own members, so what they recorded outlasts each run.
 */
#include "support/journey/Client.h"

#include "app/QVX_TabBarViewController.h"
#include "features/login/QVX_IDCardAlert.h"
#include "support/Wait.h"

#include <QQmlEngine>

namespace fenniq::test {
namespace {

struct WatchedClipboard : Clipboard {
    explicit WatchedClipboard(QString &content)
        : content(content)
    {
    }
    QString text() const override { return content; }
    void setText(const QString &text) override { content = text; }

    QString &content;
};

struct WatchedBrowser : Browser {
    explicit WatchedBrowser(QStringList &opened)
        : opened(opened)
    {
    }
    bool launch(const QUrl &url) override
    {
        opened.append(url.toString(QUrl::FullyEncoded));
        return true;
    }

    QStringList &opened;
};

struct UntouchedIdleTimer : IdleTimer {
    void switchOff() override {}
};

void failOnQmlWarnings()
{
    // A static is initialised once, so the handler is installed only once however many clients are
    // made. Messages that are neither ignored nor failures go on to the handler before it.
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            // Qt's browser engine complains of three of its own types whenever it is loaded.
            if (message.startsWith("QWebEngine") && message.endsWith("as a QML type."))
                return;
            // A warning may name its QML file in the text or only in the context, whose file can
            // be null; that makes an empty array here.
            const bool fromQml = message.contains(".qml") || message.contains("QML")
                                 || QByteArray(context.file).endsWith(".qml");
            if (fromQml && (type == QtWarningMsg || type == QtCriticalMsg))
                ADD_FAILURE() << "QML warning: " << message.toStdString();
            else
                previous(type, context, message);
        });
}

} // namespace

Client::Client(demo::DemoService &service)
    : m_service(service)
{
    settings.lines = service.lines();
    settings.publicAddressHost = service.url(demo::Host::Api);
    settings.staticPagesHost = settings.creatorPagesHost = service.url(demo::Host::Pages);
    failOnQmlWarnings();
}

Client::~Client()
{
    // Grabbing needs the window, so this happens while the app still exists, and only after a
    // failure.
    if (m_app && testing::Test::HasFailure() && qEnvironmentVariableIsSet("FENNIQ_SCREENSHOTS"))
        grab().save(qEnvironmentVariable("FENNIQ_SCREENSHOTS") + "/failure.png");
}

void Client::launch()
{
    // The previous run must be over before the next one uses the same profile.
    quit();
    Platform platform = std::move(*Platform::create(profile()));
    platform.clipboard = std::make_unique<WatchedClipboard>(clipboard);
    platform.browser = std::make_unique<WatchedBrowser>(browsed);
    platform.camera = std::make_unique<PictureCamera>(camera);
    platform.idleTimer = std::make_unique<UntouchedIdleTimer>();
    // Comes after the replacements, so a test can override these too.
    if (adjustPlatform)
        adjustPlatform(platform);

    m_app = std::make_unique<AppDelegate>(settings, std::move(platform));
    if (longestDeadline)
        services().sender.setLongestDeadline(*longestDeadline);
    // Connected before the app starts, so that toasts raised during the start are recorded as
    // well.
    QObject::connect(&context().toasts, &PJAlert::toastRaised, [this](int kind, const QString &text) {
        toasts.append({ToastKind(kind), text});
    });
    m_app->start();
}

void Client::start()
{
    launch();
    // An exception ends the test, where a failed ASSERT would only return from start() and let the
    // test go on without its tabs.
    if (!waitUntil(
            [&] { return navigator().find<QVX_TabBarViewController>() && services().userModel.userInfo(); }))
        throw std::runtime_error("The app never reached its tabs: " + texts().join(" | ").toStdString());
    navigator().close(navigator().find<QVX_IDCardAlert>());
    settle();
}

QString Client::userCode() const
{
    return services().userModel.user().code;
}

bool Client::signInAs(const QString &accountCode)
{
    Session &session = services().session;
    // The token is issued for the device's code alone, so the device has to belong to the account
    // first.
    m_service.world()->devices[session.deviceCode()] = accountCode;
    const QString token = m_service.world()->issueToken(session.deviceCode());
    return session.applySignIn({.auth = AuthConfig{.token = token}});
}

bool Client::toasted(const QString &text, std::optional<ToastKind> kind) const
{
    return std::ranges::any_of(toasts, [&](const auto &toast) {
        // Without a kind the toast's own is compared with itself, so any kind matches.
        return toast.second == text && toast.first == kind.value_or(toast.first);
    });
}

} // namespace fenniq::test
