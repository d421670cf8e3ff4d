/*
 * Turns the arguments of feed, author, comment and search calls into requests and returns them
 * unsent. The member names are those of the wire format, so they can differ from the parameter
 * names. Paged calls pass `page` and `page_size` on unchecked, and calls without parameters choose
 * a body kind instead.
 */
#include "service/api/HomePageApi.h"

#include <QJsonArray>

namespace fenniq::HomePageApi {

Request HomeFollowVideos(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/video/recommend", {{"page", page}, {"page_size", page_size}});
}

Request HomeKWVideos(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/tag/my/followed/video/pages", {{"page", page}, {"page_size", page_size}});
}

Request authVideoInfo(qint64 video_id)
{
    return Request::read("/app/api/video/info", {{"video_id", video_id}});
}

// As the server toggles, the same request sets the like and takes it back: sent twice for video 7,
// it leaves the like as it was.
Request addLike(qint64 video_id)
{
    return Request::change("/app/api/video/like", {{"video_id", video_id}});
}

// The author is named by user id here, but by `code` in `otherUserInfo` and `otherUserVideos`, so
// the two values must not be swapped.
Request addFollow(const QString &to_user_id)
{
    return Request::change("/app/api/relation/do", {{"to_user_id", to_user_id}});
}

Request otherUserInfo(const QString &code)
{
    return Request::read("/app/api/user/data", {{"code", code}});
}

Request otherUserVideos(const QString &code, qint64 page, qint64 page_size)
{
    return Request::read("/app/api/video/user/list",
                         {{"code", code}, {"page", page}, {"page_size", page_size}});
}

Request videoCommentList(const QString &module, const QString &svalue, qint64 page, qint64 page_size)
{
    return Request::read("/app/api/comment/lists",
                         {{"module", module}, {"svalue", svalue}, {"page", page}, {"page_size", page_size}});
}

// `module` and `svalue` name the commented item just as in `videoCommentList`, so a new comment
// shows up in the list asked for with the same pair.
Request Commentvideo(const QString &module, const QString &svalue, const QString &content, qint64 parent_id)
{
    QJsonObject members{{"module", module}, {"svalue", svalue}, {"content", content}};
    // A top-level comment goes out without the member rather than with a zero: 0 gives three
    // members, 57 adds `"parent_id": 57`.
    if (parent_id != 0)
        members.insert("parent_id", parent_id);
    return Request::change("/app/api/comment/write", members);
}

Request SearchTags(const QString &keywords, qint64 page, qint64 page_size)
{
    return Request::read("/app/api/search/tag",
                         {{"keywords", keywords}, {"page", page}, {"page_size", page_size}});
}

Request SearchVideos(const QString &keywords, qint64 page, qint64 page_size)
{
    return Request::read("/app/api/search/list",
                         {{"keywords", keywords}, {"page", page}, {"page_size", page_size}});
}

// The search text goes out as `nick`, not as `keywords` as in the other two searches.
Request SearchUsers(const QString &keywords, qint64 page, qint64 page_size)
{
    return Request::read("/app/api/search/user/pages",
                         {{"nick", keywords}, {"page", page}, {"page_size", page_size}});
}

// Reports several videos in one request. The ids stay text, so "3" and "8" become `["3","8"]`,
// whereas `addLike` sends its id as a number. An empty list still sends an empty array.
Request PushGuestViews(const QStringList &ids)
{
    return Request::change("/app/api/video/push/viewed", {{"ids", QJsonArray::fromStringList(ids)}});
}

Request NewList(qint64 page, qint64 page_size)
{
    return Request::read("/app/api/video/lastest/pages", {{"page", page}, {"page_size", page_size}});
}

Request recommendData()
{
    return Request::bare("/app/api/video/home", Request::Body::HandshakeForm, Request::kForm);
}

Request SearchHotTags()
{
    return Request::bare("/app/api/keywords/hot/top", Request::Body::Handshake);
}

Request RecVideoTable()
{
    return Request::bare("/app/api/perfect/home", Request::Body::Handshake);
}

} // namespace fenniq::HomePageApi
