#pragma once

#include "demo-clips/Clip.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace fenniq::demo {

struct Tag {
    qint64 id;
    QString title;
    QString intro;
    QString cover;
};

struct Comment {
    qint64 id;
    QString authorCode;
    QString content;
    QDateTime time;
};

struct Video {
    qint64 id = 0;
    QString title;
    QString authorCode;
    QList<qint64> tags;
    Clip clip; ///< Tells the shape and the format.
    QString cover;
    QString play;
    bool membersOnly = false; ///< Others get a preview.
    qint64 coins = 0;         ///< The price, which members pay too.
    qint64 likes = 0;
    qint64 views = 0;
    QDateTime published;
    QList<Comment> comments; ///< Newest first.

    bool isFree() const { return !membersOnly && coins == 0; }
};

} // namespace fenniq::demo
