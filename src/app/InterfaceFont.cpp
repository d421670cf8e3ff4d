#include "app/InterfaceFont.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>

#include <array>

namespace fenniq::interfaceFont {

void nameFallback()
{
    QFont::insertSubstitution(kFamily, kFallback);
}

void addFiles()
{
    const QString folder = QCoreApplication::applicationDirPath() + "/" FENNIQ_FONT_FOLDER "/";
    for (const char *file : std::array{"FenniqSans-Regular.otf", "FenniqSans-Bold.otf"}) {
        if (QFontDatabase::addApplicationFont(folder + file) < 0)
            qWarning("The interface's font %s is missing: its texts are drawn from %s", file, kFallback);
    }
}

} // namespace fenniq::interfaceFont
