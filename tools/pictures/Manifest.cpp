/*
 * Reads the manifest line by line into entries of a name, a size and drawing layers. Blank lines
 * and lines that start with "#" are skipped, and the first line that can't be read or repeats a
 * name ends the reading with an Error.
 */
#include "Manifest.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace fenniq::pictures {
namespace {

Entry parseEntry(const QString &line)
{
    // "wallet 24 glyph(wallet, #FFFFFF)" gives the name "wallet", a size of 24 by 24 since no
    // height follows, and one layer with two arguments. A name may contain spaces; an argument
    // can't contain ")".
    static const QRegularExpression entryForm(R"(^(\S.*?)\s+(\d+)(?:x(\d+))?((?:\s+\w+\([^)]*\))+)$)");
    static const QRegularExpression layerForm(R"((\w+)\(([^)]*)\))");
    static const QRegularExpression comma(R"(\s*,\s*)");

    const auto match = entryForm.match(line);
    if (!match.hasMatch())
        throw Error("can't read the line: " + line);

    const int width = match.captured(2).toInt();
    Entry entry{match.captured(1), {width, match.hasCaptured(3) ? match.captured(3).toInt() : width}};
    for (const auto &layer : layerForm.globalMatch(match.captured(4)))
        entry.layers.append({layer.captured(1), layer.captured(2).split(comma)});
    return entry;
}

} // namespace

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("can't read " + path);
    return file.readAll();
}

QList<Entry> readManifest(const QString &path)
{
    QList<Entry> entries;
    QSet<QString> names;
    for (const QByteArray &rawLine : readFile(path).split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const Entry entry = parseEntry(line);
        // Names become file names, so a second entry would overwrite the picture of the first.
        if (names.contains(entry.name))
            throw Error(entry.name + " is listed twice");
        names.insert(entry.name);
        entries.append(entry);
    }
    return entries;
}

} // namespace fenniq::pictures
