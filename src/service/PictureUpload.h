#pragma once

#include "core/Address.h"

#include <QImage>

#include <functional>

class QObject;

namespace fenniq {

struct Services;

/// What a picture is for. The picture server tells the two apart by the name that signs the upload.
enum class PicturePurpose { AvatarOrCover, Chat };

struct PictureUploadResult {
    /// Where the picture is stored; absent when the upload did not succeed.
    std::optional<QString> link_url;
    /// The server's words on the outcome, or ours when nothing could be sent. Empty when the connection
    /// failed, and when a stored picture came with only the stock word.
    QString message;
    /// The service took the picture, yet named no address for it.
    bool isUnnamed = false;
};

/// Sends `picture` to the picture server as a JPEG of at most 1 MiB, which is encoded off the GUI thread.
/// `done` runs once and never inside this call; when `owner` dies first it is destroyed, unrun.
void uploadPicture(Services &services, const QImage &picture, PicturePurpose purpose, QObject *owner,
                   std::function<void(const PictureUploadResult &)> done);

/// The signed text fields of an upload made at `seconds` since 1970.
Fields buildImageUploadForm(PicturePurpose purpose, const QString &handshake, const QString &salt,
                            qint64 seconds);

} // namespace fenniq
