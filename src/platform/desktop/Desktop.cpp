#include "platform/desktop/Desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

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
    if (const QString player = QStandardPaths::findExecutable("canberra-gtk-play"); !player.isEmpty())
        QProcess::startDetached(player, {"--id=complete"});
}

} // namespace fenniq
