/*
 * Plain records for a creator's uploads, works, ranking and level. Those with a field list are
 * filled from JSON by the templates of Mapper.h, each member from the key of the same name, and a
 * field that fromJson can't read keeps its default without spoiling the record. UploadNeedModel
 * has no such list, so it is filled member by member and can't pass through fromJson.
 */
#pragma once

#include "service/models/Mapper.h"

#include <QImage>

namespace fenniq {

/// What this creator may upload.
struct UploadConfigModel {
    std::optional<QString> cover_desc;
    std::optional<QString> price_desc;
    std::optional<qint64> file_max_size_mb;
    std::optional<qint64> max_coin;
    std::optional<qint64> creator_min_video_num;
    std::optional<qint64> normal_min_video_num;
    std::optional<qint64> max_tag_num;
    std::optional<qint64> need_upload_free_num;
    std::optional<qint64> count_free_videos;
    // fromJson takes true, 1 and "1" alike for true; exactFromJson takes only a JSON Boolean.
    std::optional<bool> is_can_upload_coin; ///< A price above 0 may be set.
    // Raw objects, whose keys are not checked here. fromJson leaves out an entry that is no
    // object.
    std::optional<QList<QJsonObject>> tags;
    std::optional<QString> agreement_link;
    std::optional<QString> ppvod_upload_category;
    std::optional<QString> ppvod_upload_tpl_id;
    std::optional<QString> ppvod_upload_tpl_name;

    // The names serve as keys and as members, so renaming a member changes the key it is read
    // from. The list may wrap: the line break becomes a space, and splitFieldNames removes spaces.
    FENNIQ_FIELDS(cover_desc, price_desc, file_max_size_mb, max_coin, creator_min_video_num,
                  normal_min_video_num, max_tag_num, need_upload_free_num, count_free_videos,
                  is_can_upload_coin, tags, agreement_link, ppvod_upload_category, ppvod_upload_tpl_id,
                  ppvod_upload_tpl_name)
};

/// The input of one chunked upload, as the upload form fills it.
struct UploadNeedModel {
    std::optional<QString> localPath;
    // Not optional: a default QImage, for which isNull() is true, stands for no cover.
    QImage image; ///< The cover.
    std::optional<QString> userId;
    std::optional<QString> uniqueFileName; ///< The MD5 of the whole file.
    std::optional<QString> user;
    std::optional<QString> category;
    std::optional<QString> md5;  ///< The MD5 of the first 10 MB.
    std::optional<QString> type; ///< The media type, such as "video/mp4".
    std::optional<QString> name;
    std::optional<QString> size;
    std::optional<QString> title;
    std::optional<QString> ppvod_upload_category;
    std::optional<QString> ppvod_upload_tpl_id;
    std::optional<QString> ppvod_upload_tpl_name;
};

/// One of the creator's works.
struct CheckVideoModel {
    std::optional<qint64> id;
    std::optional<QString> title;
    std::optional<QString> cover;
    std::optional<qint64> status;
    std::optional<qint64> coins;
    std::optional<QString> smu;
    std::optional<QString> mu;
    std::optional<qint64> like;
    std::optional<qint64> check; ///< 0 not yet reviewed, 1 under review, 2 rejected.
    std::optional<qint64> pay_type;
    std::optional<qint64> duration;
    std::optional<qint64> player_type;
    std::optional<qint64> watch;
    // One text, unlike the list of objects in UploadConfigModel; a JSON array here reads as
    // absent.
    std::optional<QString> tags;
    std::optional<QString> reject_reason;
    std::optional<QString> created_at;
    std::optional<QString> status_text;
    // A text, so the number 12.5 becomes "12.5"; LvlCenter::income is an integer, where fromJson
    // makes it 12.
    std::optional<QString> income;
    std::optional<qint64> total_buy;

    FENNIQ_FIELDS(id, title, cover, status, coins, smu, mu, like, check, pay_type, duration, player_type,
                  watch, tags, reject_reason, created_at, status_text, income, total_buy)
};

/// A tutorial or course tile.
struct FakeLink {
    std::optional<QString> cover;
    std::optional<QString> title;
    std::optional<QString> scheme;
    std::optional<QString> link;

    FENNIQ_FIELDS(cover, title, scheme, link)
};

/// One row of a creator ranking.
struct T5RankInfo {
    // No field holds the place in the ranking, but fromJson keeps the order of the array.
    std::optional<qint64> id;
    std::optional<QString> code;
    std::optional<QString> nick;
    std::optional<QString> avatar;
    std::optional<qint64> creator_level;
    std::optional<QString> device_type;
    std::optional<qint64> amount_coins;

    FENNIQ_FIELDS(id, code, nick, avatar, creator_level, device_type, amount_coins)
};

/// The creator centre.
struct CenterInfo {
    std::optional<qint64> level;
    std::optional<qint64> count_up;
    std::optional<qint64> count_down;
    std::optional<qint64> count_reject;
    std::optional<qint64> count_checking;
    std::optional<qint64> total_creator;
    // With fromJson, an entry that is an object yields a tile even if none of its fields can be
    // read, and an entry of another shape is dropped. With Misfit::Fails, one misfit in a tile
    // fails the whole CenterInfo.
    std::optional<QList<FakeLink>> tutorial;
    std::optional<QList<FakeLink>> course;
    std::optional<QList<T5RankInfo>> top_week;
    std::optional<QList<T5RankInfo>> top_all;

    FENNIQ_FIELDS(level, count_up, count_down, count_reject, count_checking, total_creator, tutorial, course,
                  top_week, top_all)
};

/// One row of the level table.
struct LvlRule {
    std::optional<qint64> level;
    std::optional<QString> level_name;
    std::optional<qint64> lowest_coin;
    // An integer: fromJson cuts 0.7 to 0, and exactFromJson treats it as a misfit.
    std::optional<qint64> commission_ratio;
    std::optional<qint64> day_max_video;
    std::optional<QString> coin_desc;
    std::optional<qint64> day_addon_num;

    FENNIQ_FIELDS(level, level_name, lowest_coin, commission_ratio, day_max_video, coin_desc, day_addon_num)
};

/// The creator's level, and what the next one takes.
struct LvlCenter {
    std::optional<QString> user_code;
    std::optional<QString> nick;
    std::optional<qint64> income;
    std::optional<qint64> total_income;
    std::optional<qint64> level;
    std::optional<qint64> published_video;
    std::optional<qint64> require_video;
    std::optional<qint64> total_like;
    std::optional<qint64> require_like;
    std::optional<QString> rule_text;
    // Absent when the key is missing or holds no array, but an empty list for []; a reader has to
    // allow for both.
    std::optional<QList<LvlRule>> rule_table;

    FENNIQ_FIELDS(user_code, nick, income, total_income, level, published_video, require_video, total_like,
                  require_like, rule_text, rule_table)
};

} // namespace fenniq
