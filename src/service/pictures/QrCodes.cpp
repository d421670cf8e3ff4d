#include "service/pictures/QrCodes.h"

#include <QCoreApplication>
#include <QLibrary>

namespace fenniq {
namespace {

/// The module's functions, null where it is missing.
struct CodeModule {
    void (*draw)(const QString *content, const QImage *logo, QImage *code) = nullptr;
    bool (*read)(const QImage *image, CodeTypes types, QString *text) = nullptr;
};

/// The module beside the program, where it is installed or built, loaded by the first caller on any thread
/// and never unloaded.
const CodeModule &codeModule()
{
    static const CodeModule module = [] {
        QLibrary library(QCoreApplication::applicationDirPath() + "/" FENNIQ_MODULE_FOLDER "/fenniq_codes");
        CodeModule found;
        found.draw = reinterpret_cast<decltype(found.draw)>(library.resolve("fenniqDrawCode"));
        found.read = reinterpret_cast<decltype(found.read)>(library.resolve("fenniqReadCode"));
        if (!found.draw || !found.read) {
            qWarning("The codes' module is missing: %s", qPrintable(library.errorString()));
            return CodeModule{};
        }
        return found;
    }();
    return module;
}

} // namespace

QImage makeQRCodeImage(const QString &content, const QImage &logo)
{
    QImage code;
    if (const auto draw = codeModule().draw)
        draw(&content, &logo, &code);
    return code;
}

std::optional<QString> detectQRCode(const QImage &image, CodeTypes types)
{
    QString text;
    if (const auto read = codeModule().read; read && read(&image, types, &text))
        return text;
    return std::nullopt;
}

} // namespace fenniq
