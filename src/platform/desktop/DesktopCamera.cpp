#include "platform/desktop/DesktopCamera.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace fenniq {
namespace {

using OpenCamera = QObject *(*)(const Camera::Listener *);

/// The module beside the program, where it is installed or built.
OpenCamera findModule()
{
    QLibrary module(QCoreApplication::applicationDirPath() + "/" FENNIQ_MODULE_FOLDER "/fenniq_capture");
    const auto open = reinterpret_cast<OpenCamera>(module.resolve("fenniqOpenCamera"));
    if (!open)
        qWarning("The camera's module is missing: %s", qPrintable(module.errorString()));
    return open;
}

/// Stands for a camera that can't be used.
class RefusedSession final : public QObject {
public:
    explicit RefusedSession(const Camera::Listener &listener)
    {
        QMetaObject::invokeMethod(this, listener.refused, Qt::QueuedConnection);
    }
};

} // namespace

bool DesktopCamera::isPresent() const
{
    return !QDir("/dev").entryList({"video*"}, QDir::System).isEmpty();
}

std::unique_ptr<QObject> DesktopCamera::open(Listener listener)
{
    // Never unloaded: the sessions it made may outlive any one caller.
    static const OpenCamera openCamera = findModule();
    if (!openCamera)
        return std::make_unique<RefusedSession>(listener);
    return std::unique_ptr<QObject>(openCamera(&listener));
}

} // namespace fenniq
