/*
 * Builds the requests of a chunked upload, which share one path on the chunk server, leave out the
 * token and expect a small plain answer. The lookups and the merge go out as GET requests told
 * apart by their `status` field, while file data travels in a multipart form. An upload runs from
 * `check` for the whole file through `chunkCheck` and `postChunk` for single chunks to `Merge`,
 * which needs the chunks to be stored already.
 */
#include "service/api/BlankApi.h"

#include "service/network/Multipart.h"

namespace fenniq::BlankApi {
namespace {

// "javascrip" is how the server knows it.
const QByteArray kAccept = "application/json;text/html;text/json;text/javascrip;text/plain;charset=UTF-8";

// Gives the two checks and the merge their common settings, so a change here reaches all three.
Request get(const Fields &query)
{
    return {.host = Request::Host::ChunkServer,
            .path = "/uploads",
            .method = Request::Method::Get,
            .query = query,
            .contentType = Request::kForm,
            .accept = kAccept + ";multipart/form-data;application/octet-stream",
            .sendsToken = false,
            .isAnswerPlain = true,
            .answerBytes = limits::kSmallAnswerBytes};
}

} // namespace

// Both `UpFile` and `postChunk` send these names, so renaming one changes both forms.
Fields ChunkFields::toFields() const
{
    return {{"userId", userId}, {"uniqueFileName", uniqueFileName},
            {"chunk", chunk},   {"user", user},
            {"chunks", chunks}, {"category", category},
            {"md5", md5},       {"type", type},
            {"size", size}};
}

Request check(const QString &md5)
{
    return get({{"status", "md5Check"}, {"md5", md5}});
}

// The unique file name goes out as `name` here, while `check` sends its hash as `md5`.
Request chunkCheck(const QString &md5, qint64 size, qint64 index)
{
    return get({{"status", "chunkCheck"},
                {"name", md5},
                {"size", QString::number(size)},
                {"chunkIndex", QString::number(index)}});
}

Request UpFile(const ChunkFields &fields, const QByteArray &file)
{
    Multipart form;
    form.addFile("file", "tmp", fields.type, file);
    form.addFields(fields.toFields());
    return {.host = Request::Host::ChunkServer,
            .path = "/uploads",
            .body = Request::Body::Bytes,
            .bytes = form.body(),
            .contentType = form.contentType(),
            .accept = kAccept,
            .sendsToken = false,
            .isAnswerPlain = true,
            .answerBytes = limits::kSmallAnswerBytes};
}

Request postChunk(const ChunkFields &fields, const QByteArray &chunk)
{
    const QByteArray boundary = "BOUNDARY";
    const Fields texts = fields.toFields();
    // A boundary that also occurs in the content would end a part too early. If the chunk or a
    // field holds the word "BOUNDARY", the form is therefore made without this fixed boundary.
    const bool clashes = chunk.contains(boundary) || Address::query(texts).contains(boundary);
    Multipart form = clashes ? Multipart() : Multipart(boundary);
    form.addFields(texts);
    form.addFile("filename", "tmp.mp4", fields.type + u' ', chunk); // The server is used to the blank.
    return {.host = Request::Host::ChunkServer,
            .path = "/uploads",
            .bytes = form.body(),
            .contentType = form.contentType(),
            .sendsToken = false,
            .isAnswerPlain = true,
            .isRepeatable = false,
            .timeout = std::chrono::seconds(20),
            .answerBytes = limits::kSmallAnswerBytes};
}

// The category is the constant, because `MergeFields` has no member for it.
Request Merge(const MergeFields &fields)
{
    return get({{"status", "chunksMerge"},
                {"md5", fields.md5},
                {"name", fields.name},
                {"chunks", fields.chunks},
                {"fileoldname", fields.fileoldname},
                {"ext", fields.ext},
                {"user", fields.user},
                {"tmpl", fields.tmpl},
                {"tmplname", fields.tmplname},
                {"category", kCategory}});
}

} // namespace fenniq::BlankApi
