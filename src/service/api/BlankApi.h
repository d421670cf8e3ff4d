#pragma once

#include "service/Request.h"

/// The chunk-upload server. Its requests carry a signed query instead of the token, and its answers are
/// plain.
namespace fenniq::BlankApi {

/// The category of every upload, whatever the upload settings name.
inline const QString kCategory = QStringLiteral("用户上传");

/// The form fields that go with one chunk.
struct ChunkFields {
    QString userId, uniqueFileName, chunk, user, chunks, category, md5, type, size;

    Fields toFields() const;
};

/// The file that the stored chunks make up.
struct MergeFields {
    QString md5, chunks, name, fileoldname, ext, user, tmpl, tmplname;
};

/// Asks whether the server has the whole file.
Request check(const QString &md5);
/// Asks whether the server has one chunk. `md5` is the upload's unique file name; `index` counts from 0.
Request chunkCheck(const QString &md5, qint64 size, qint64 index);
Request UpFile(const ChunkFields &fields, const QByteArray &file);
/// Sends one chunk, and never a second time. The answer "ok" means that it is stored.
Request postChunk(const ChunkFields &fields, const QByteArray &chunk);
Request Merge(const MergeFields &fields);

} // namespace fenniq::BlankApi
