/*
 * Carries out small platform services through Qt and the session bus, keeping no state between
 * calls; a sound or idle request that fails goes unreported.
 */
#include "platform/desktop/Desktop.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThreadPool>

namespace fenniq {

QString DesktopClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void DesktopClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool DesktopBrowser::launch(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void DesktopSound::playConfirmation()
{
    // Looked up at each call, and started detached so that the caller doesn't wait for the sound
    // to end.
    if (const QString player = QStandardPaths::findExecutable("canberra-gtk-play"); !player.isEmpty())
        QProcess::startDetached(player, {"--id=complete"});
}

void DesktopIdleTimer::switchOff()
{
    // The first call connects to the bus, which the page that asks should not wait for.
    QThreadPool::globalInstance()->start([] {
        const QString service = "org.freedesktop.ScreenSaver";
        QDBusMessage inhibit =
            QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
        // Sent without waiting for a reply, so the cookie that would end the request early is not
        // kept.
        QDBusConnection::sessionBus().send(inhibit << QString("Fenniq") << QString("正在播放视频"));
    });
}

} // namespace fenniq
