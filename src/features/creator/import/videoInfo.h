#pragma once

#include <QImage>
#include <QString>

namespace fenniq {

/// A video that was imported for uploading.
struct videoInfo {
    QImage image;     ///< The first frame.
    QString name;     ///< The picked file's name without its extension and its dots, percent-encoded.
    QString type;     ///< Its extension, percent-encoded.
    QString pathStr;  ///< The app's own copy.
    QString longText; ///< The duration, such as "01:06".
    QString md510M;   ///< The MD5 of the first 10 MiB.
    qint64 len = 0;
    QString allHash; ///< The MD5 of the whole file.
};

} // namespace fenniq
