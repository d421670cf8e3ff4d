#pragma once

#include "features/feed/pager/FeedItem.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace fenniq {

/// All that a cell shows of its item. The default is the card of a cell that has none.
struct FeedCard {
    Q_GADGET
    QML_VALUE_TYPE(feedCard)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(bool isAdvert MEMBER isAdvert)
    Q_PROPERTY(QString cover MEMBER cover)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString avatar MEMBER avatar)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(QString likeText MEMBER likeText)
    Q_PROPERTY(QString commentText MEMBER commentText)
    Q_PROPERTY(bool liked MEMBER liked)
    Q_PROPERTY(bool following MEMBER following)

public:
    static FeedCard of(const FeedItem &item, int index);

    int index = -1;
    bool isAdvert = false;
    QString cover;
    QString name; ///< The author's, or the advert's title.
    QString avatar;
    QString title;
    QStringList tags;
    QString priceText; ///< Empty for a free video.
    QString likeText;
    QString commentText;
    bool liked = false;
    bool following = false;
};

} // namespace fenniq
