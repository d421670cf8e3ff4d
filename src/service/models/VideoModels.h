#pragma once

#include "service/models/ConfigModels.h"
#include "service/models/UserModels.h"

namespace fenniq {

/// The viewer's rights to one video.
struct auth_err {
    std::optional<qint64>
        key; ///< 200 may watch it all. Anything else, 1001 among them, allows the preview only.
    std::optional<QString> info;

    FENNIQ_FIELDS(key, info)
};

/// A flavour tag of a video.
struct HomeCateModel {
    std::optional<qint64> type_id;
    std::optional<QString> title;

    FENNIQ_FIELDS(type_id, title)
};

/// One video of a feed or list.
struct HomeVideoModel {
    std::optional<qint64> id;
    std::optional<QString> title;
    std::optional<QString> cover;
    std::optional<QString> mu; ///< The play address.
    std::optional<qint64> like;
    std::optional<qint64> coins; ///< The price. Absent or below 1 is free.
    std::optional<qint64> comment;
    std::optional<qint64> duration; ///< In seconds.
    std::optional<QString> uid;
    std::optional<bool> is_my_like;
    std::optional<QList<QString>> screenshots;
    std::optional<QList<HomeCateModel>> category;
    std::optional<SimUserModel> user;
    std::optional<qint64> video_surplus;      ///< The viewer's free views left.
    std::optional<fenniq::auth_err> auth_err; ///< Absent until the details have been fetched.
    std::optional<bool> is_viewed;

    FENNIQ_FIELDS(id, title, cover, mu, like, coins, comment, duration, uid, is_my_like, screenshots,
                  category, user, video_surplus, auth_err, is_viewed)
};

/// An advertisement among the videos of a feed.
struct AdVideoModel {
    std::optional<QString> position;
    std::optional<QString> title;
    std::optional<QString> cover;
    std::optional<QString> link;
    std::optional<QString> scheme;
    std::optional<qint64> type;
    std::optional<QString> play; ///< Played only when it contains "m3u8".

    FENNIQ_FIELDS(position, title, cover, link, scheme, type, play)
};

/// An item of a mixed list.
struct BigVideoModel {
    std::optional<QString> type; ///< "v" for a video.
    std::optional<HomeVideoModel> video;

    FENNIQ_FIELDS(type, video)
};

/// An advertisement among search results.
struct AdvertiseModel {
    std::optional<qint64> id;
    std::optional<QString> position;
    std::optional<QString> title;
    std::optional<QString> cover;
    std::optional<QString> start_time;
    std::optional<QString> end_time;
    std::optional<QList<QString>> screenshots;
    std::optional<qint64> click;
    std::optional<qint64> sort;
    std::optional<QString> link;
    std::optional<qint64> status;
    std::optional<qint64> type;
    std::optional<QString> play;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    FENNIQ_FIELDS(id, position, title, cover, start_time, end_time, screenshots, click, sort, link, status,
                  type, play, created_at, updated_at)
};

/// The service's full record of a video.
struct AuthModel {
    std::optional<qint64> id;
    std::optional<QString> title;
    std::optional<QString> cover;
    std::optional<qint64> status;
    std::optional<qint64> coins;
    qint64 like = 0;
    std::optional<qint64> comment;
    std::optional<QString> uid;
    std::optional<QString> mu;
    std::optional<qint64> check;
    std::optional<qint64> pay_type;
    std::optional<qint64> type;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;
    std::optional<QString> deleted_at;
    std::optional<QString> online_at;
    std::optional<qint64> duration;
    std::optional<qint64> bitrate;
    std::optional<QString> resolution;
    std::optional<qint64> player_type;
    std::optional<qint64> is_like;
    std::optional<qint64> is_attention;

    FENNIQ_FIELDS(id, title, cover, status, coins, like, comment, uid, mu, check, pay_type, type, created_at,
                  updated_at, deleted_at, online_at, duration, bitrate, resolution, player_type, is_like,
                  is_attention)
};

struct VideoCommentModel {
    std::optional<qint64> id;
    std::optional<QString> created_at;
    std::optional<QString> content;
    QString module = "video";
    std::optional<SimUserModel> user;

    FENNIQ_FIELDS(id, created_at, content, module, user)
};

struct VideoCommentListModel {
    std::optional<qint64> current_page;
    std::optional<QList<VideoCommentModel>> data;
    std::optional<qint64> total;

    FENNIQ_FIELDS(current_page, data, total)
};

/// One section of the featured tab.
struct QVX_JXCateModel {
    std::optional<QString> name;
    std::optional<QString> alias_name;
    std::optional<QList<HomeVideoModel>> items;

    FENNIQ_FIELDS(name, alias_name, items)
};

/// The featured tab's recommendations.
struct QVX_JXRecModel {
    std::optional<QList<VADModel>> ads1; ///< The banner.
    std::optional<QList<HomeVideoModel>> top10;
    std::optional<QList<QVX_JXCateModel>> cates;

    FENNIQ_FIELDS(ads1, top10, cates)
};

/// The shelf of one flavour tag on the account page.
struct KWShowModel {
    std::optional<qint64> tag_id;
    std::optional<qint64> squad;
    std::optional<QString> title;
    std::optional<QList<HomeVideoModel>> videos;

    FENNIQ_FIELDS(tag_id, squad, title, videos)
};

/// A video of a flavour tag.
struct KWVideoModel {
    std::optional<qint64> id;
    std::optional<qint64> coins;
    std::optional<qint64> comment;
    std::optional<QString> cover;
    std::optional<qint64> like;
    std::optional<QString> pay_type;
    std::optional<QList<HomeCateModel>> category;
    std::optional<SimUserModel> user;

    FENNIQ_FIELDS(id, coins, comment, cover, like, pay_type, category, user)
};

/// One hot search word.
struct SearchHotTag {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<qint64> hot_degree;

    FENNIQ_FIELDS(id, name, hot_degree)
};

} // namespace fenniq
