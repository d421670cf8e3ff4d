// fenniq-pictures MANIFEST ICON_NAMES VERSION OUTPUT
//
// Fills OUTPUT with bundled/ and its bundled.qrc, and with ui/ and its package.zip.

#include "Painter.h"

#include <QGuiApplication>

#include <cstdio>
#include <zip.h>

using namespace fenniq::pictures;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too, so a full disk doesn't pass unnoticed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Error("can't write " + path);
}

void writePackage(const QDir &output)
{
    zip_t *zip = zip_open(qPrintable(output.filePath("package.zip")), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!zip)
        throw Error("can't create the package");
    for (const QFileInfo &file : QDir(output.filePath("ui")).entryInfoList(QDir::Files)) {
        // Only names the file, from offset 0 to its end. libzip reads the content in zip_close(),
        // so the files must stay in place until then.
        zip_source_t *source = zip_source_file(zip, qPrintable(file.filePath()), 0, -1);
        if (zip_file_add(zip, qUtf8Printable("ui/" + file.fileName()), source, ZIP_FL_ENC_UTF_8) < 0)
            throw Error("can't pack " + file.fileName());
    }
    // The archive is written here, so errors in reading or writing the files may show up only now.
    if (zip_close(zip) != 0)
        throw Error("can't write the package");
}

void makePictures(const QString &manifest, const QString &iconNames, const QString &version, QDir output)
{
    // Deletes whatever OUTPUT holds, so that pictures dropped from the manifest don't linger in
    // the package. The manifest, the style sheet and the drawings are read afterwards and must lie
    // elsewhere.
    output.removeRecursively();
    output.mkpath("bundled");
    output.mkpath("ui");

    const Painter painter(iconNames, QFileInfo(manifest).dir().filePath("svg"));
    QString resources;
    for (const Entry &entry : readManifest(manifest)) {
        // "wallet" goes to bundled/wallet.png and is listed in the resource file, while "logo.gif"
        // goes to ui/logo.gif and into the package.
        const QString path = entry.isPackaged() ? "ui/" + entry.name : "bundled/" + entry.name + ".png";
        // Readers go by the content, so a still picture can stand under a name that ends in ".gif".
        if (!painter.paint(entry).save(output.filePath(path), "PNG"))
            throw Error("can't write " + path);
        if (!entry.isPackaged())
            resources += QString("<file alias=\"%1.png\">%2</file>\n").arg(entry.name, path);
    }
    // The paths in the list are relative to the .qrc file, which therefore has to lie beside
    // bundled/.
    writeFile(output.filePath("bundled.qrc"),
              ("<RCC><qresource prefix=\"/pictures\">\n" + resources + "</qresource></RCC>\n").toUtf8());
    // Must come before writePackage(), which packs what it finds in ui/ at that moment, the
    // version included.
    writeFile(output.filePath("ui/ver.txt"), version.toUtf8());
    writePackage(output);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when the application object is made, so this has to come first.
    // "offscreen" lets the tool run without a display, and the application object is needed for
    // drawing text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    try {
        // Four arguments and the program's own name.
        if (arguments.size() != 5)
            throw Error("usage: fenniq-pictures MANIFEST ICON_NAMES VERSION OUTPUT");
        makePictures(arguments[1], arguments[2], arguments[3], arguments[4]);
    } catch (const Error &error) {
        std::fprintf(stderr, "fenniq-pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
