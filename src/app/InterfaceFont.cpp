#include "app/InterfaceFont.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>

#include <fontconfig/fontconfig.h>

namespace fenniq::interfaceFont {

void nameFallback()
{
    QFont::insertSubstitution(kFamily, kFallback);
}

void addFiles()
{
    // Both styles in one step: were a text laid out between the two, a bold one would be drawn from the
    // regular style made bold.
    const QByteArray folder =
        QFile::encodeName(QCoreApplication::applicationDirPath() + "/" FENNIQ_FONT_FOLDER);
    if (!FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8 *>(folder.constData())))
        qWarning("The interface's font is missing from %s: its texts are drawn from %s", folder.constData(),
                 kFallback);
}

} // namespace fenniq::interfaceFont
