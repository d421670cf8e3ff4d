#include "core/QuietTerminal.h"

#include <QByteArray>
#include <QDir>
#include <QLoggingCategory>
#include <QString>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fenniq {
namespace {

/// Outside a desktop session, Qt warns on each start that it falls back to a runtime folder of its own. Make
/// that same folder, with the same checks, and name it, unless it is not safely ours: then Qt's warning
/// stands.
void provideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const passwd *user = getpwuid(geteuid());
    if (!user)
        return;
    const QByteArray folder = QDir::tempPath().toLocal8Bit() + "/runtime-" + user->pw_name;
    mkdir(folder.constData(), 0700);
    struct stat status {};
    if (lstat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()
        || (status.st_mode & 0777) != 0700)
        return;
    qputenv("XDG_RUNTIME_DIR", folder);
}

QtMessageHandler qtHandler = nullptr;

/// The browser engine's QML module registers three of its types in a way that Qt warns of, each time it
/// loads.
void dropKnownWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith("QWebEngine") && message.endsWith("You should not use it as a QML type."))
        return;
    qtHandler(type, context, message);
}

} // namespace

void quietenTerminal()
{
    provideRuntimeFolder();
    // The browser engine lists its whole set-up when it starts. QT_LOGGING_RULES still overrides this.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    qtHandler = qInstallMessageHandler(dropKnownWarnings);
}

} // namespace fenniq
