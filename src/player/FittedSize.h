#pragma once

#include <QSize>

namespace fenniq {

/// The pixels that a video takes in `room`. One that all but fills it does, rather than leave a hairline.
inline QSize fittedSize(QSize video, QSize room)
{
    const QSize fitted = video.scaled(room, Qt::KeepAspectRatio);
    const QSize spare = room - fitted;
    return (spare.width() + spare.height() <= 4 ? room : fitted).expandedTo({1, 1});
}

} // namespace fenniq
