#pragma once

#include "service/Request.h"

/// The creator's side of the app, and video purchases.
namespace fenniq::UploadPageApi {

/// `tags` are tag ids joined by ",".
Request UpCreate(const QString &title, const QString &cover, qint64 coins, const QString &tags,
                 const QString &file_hash);
Request BuyVideo(qint64 video_id);
/// `status_type` is "up", "check" or "down".
Request VideoList(const QString &status_type, qint64 page, qint64 page_size);
Request deleVideo(qint64 video_id, const QString &force_state);
Request BoughtList(qint64 page, qint64 page_size);
/// `currency_type` is 1 for coins, 2 for cash.
Request ChangeRec(qint64 page, qint64 page_size, qint64 currency_type);
Request UpConfig();
Request AuthorCenter();
Request ApplyCreator();
Request LvlCenter();
/// Today's uploads and their limit.
Request UpDemond();

} // namespace fenniq::UploadPageApi
