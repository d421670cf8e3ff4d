#pragma once

#include "Manifest.h"

#include <QDir>
#include <QHash>
#include <QImage>

class QPainter;

namespace fenniq::pictures {

/// Turns manifest entries into images, at three pixels to the point.
class Painter {
public:
    /// `iconNames` is the icon font's style sheet; `drawings` holds the SVG files.
    Painter(const QString &iconNames, const QDir &drawings);

    QImage paint(const Entry &entry) const;

private:
    void paintLayer(QPainter &painter, const Layer &layer, const QRectF &bounds) const;

    QHash<QString, QChar> m_glyphs;
    QDir m_drawings;
};

} // namespace fenniq::pictures
