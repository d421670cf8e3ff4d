/*
 * Builds the requests for publishing, listing, buying and deleting videos and for the creator's
 * pages, and returns them unsent. Calls with parameters go through `Request::read` or
 * `Request::change`, and those without send a handshake body.
 */
#include "service/api/UploadPageApi.h"

namespace fenniq::UploadPageApi {

// Carries no video data, only `file_hash` to name the file, so the upload itself is a separate
// matter. `tags` is one string such as "3,8", not a JSON array.
Request UpCreate(const QString &title, const QString &cover, qint64 coins, const QString &tags,
                 const QString &file_hash)
{
    return Request::change(
        "/app/api/creator/create/video",
        {{"title", title}, {"cover", cover}, {"coins", coins}, {"tags", tags}, {"file_hash", file_hash}});
}

Request BuyVideo(qint64 video_id)
{
    return Request::change("/app/api/video/buy", {{"video_id", video_id}});
}

Request VideoList(const QString &status_type, qint64 page, qint64 page_size)
{
    return Request::read("/app/api/creator/video/pages",
                         {{"status_type", status_type}, {"page", page}, {"page_size", page_size}});
}

// `force_state` is passed on as text and not checked here.
Request deleVideo(qint64 video_id, const QString &force_state)
{
    return Request::change("/app/api/creator/delete/video",
                           {{"video_id", video_id}, {"force_state", force_state}});
}

Request BoughtList(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/video/my/bought/pages", {{"page", page}, {"page_size", page_size}});
}

Request ChangeRec(qint64 page, qint64 page_size, qint64 currency_type)
{
    return Request::read("/app/api/log/change",
                         {{"page", page}, {"page_size", page_size}, {"currency_type", currency_type}});
}

Request UpConfig()
{
    return Request::bare("/app/api/creator/upload/setting", Request::Body::Handshake);
}

Request AuthorCenter()
{
    return Request::bare("/app/api/creator/center", Request::Body::Handshake);
}

// Built like the lookups around it, but it files an application, hence `once()`.
Request ApplyCreator()
{
    return Request::bare("/app/api/creator/apply", Request::Body::Handshake).once();
}

Request LvlCenter()
{
    return Request::bare("/app/api/creator/level/center", Request::Body::Handshake);
}

Request UpDemond()
{
    return Request::bare("/app/api/creator/today/video", Request::Body::Handshake);
}

} // namespace fenniq::UploadPageApi
