#pragma once

#include <QList>
#include <QSize>
#include <QStringList>

#include <stdexcept>

namespace fenniq::pictures {

/// Whatever stops the pictures from being made, in words for the person who edited the manifest.
struct Error : std::runtime_error {
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

/// One drawing step, written `kind(argument, ...)`.
struct Layer {
    QString kind;
    QStringList arguments;
};

struct Entry {
    QString name;
    QSize size; ///< In points.
    QList<Layer> layers;

    /// Named with an extension: it travels in the resource package instead of the program.
    bool isPackaged() const { return name.contains('.'); }
};

QByteArray readFile(const QString &path);

/// Reads the format that the manifest's own heading describes.
QList<Entry> readManifest(const QString &path);

} // namespace fenniq::pictures
