#pragma once

#include "service/Request.h"

/// Feeds, video details, likes, follows, authors, comments and search.
namespace fenniq::HomePageApi {

Request HomeFollowVideos(qint64 page, qint64 page_size);
Request HomeKWVideos(qint64 page, qint64 page_size);
Request authVideoInfo(qint64 video_id);
/// Toggles the like.
Request addLike(qint64 video_id);
/// Toggles the follow.
Request addFollow(const QString &to_user_id);
Request otherUserInfo(const QString &code);
Request otherUserVideos(const QString &code, qint64 page, qint64 page_size);
/// `svalue` is the id of the video.
Request videoCommentList(const QString &module, const QString &svalue, qint64 page, qint64 page_size);
/// `parent_id` is 0 for a comment that is no reply.
Request Commentvideo(const QString &module, const QString &svalue, const QString &content, qint64 parent_id);
Request SearchTags(const QString &keywords, qint64 page, qint64 page_size);
Request SearchVideos(const QString &keywords, qint64 page, qint64 page_size);
Request SearchUsers(const QString &keywords, qint64 page, qint64 page_size);
Request PushGuestViews(const QStringList &ids);
Request NewList(qint64 page, qint64 page_size);
Request recommendData();
Request SearchHotTags();
Request RecVideoTable();

} // namespace fenniq::HomePageApi
