#pragma once

#include "service/models/Mapper.h"

namespace fenniq {

/// A banner or link tile: a picture and where it leads.
struct VADModel {
    std::optional<QString> title;
    std::optional<QString> cover;
    std::optional<QString> link;
    std::optional<QString> scheme;

    FENNIQ_FIELDS(title, cover, link, scheme)
};

struct AuthConfig {
    std::optional<QString> token;
    std::optional<QString> expired_at;

    FENNIQ_FIELDS(token, expired_at)
};

/// The advertisement for the next launch.
struct StartupConfig {
    std::optional<QString> title;
    std::optional<QString> scheme;
    std::optional<QString> link;
    std::optional<qint64> status;
    std::optional<QString> cover;
    std::optional<QString> type;
    std::optional<QString> play;

    FENNIQ_FIELDS(title, scheme, link, status, cover, type, play)
};

/// The rules of wallet and withdrawal.
struct RuleModel {
    std::optional<QString> coins_intro;
    std::optional<QString> vip_intro;
    std::optional<qint64> max_coins;
    std::optional<qint64> min_coins;
    std::optional<qint64> withdraw_fee;
    std::optional<qint64> withdraw_money;
    std::optional<qint64> withdraw_usdt;
    std::optional<qint64> usdt_conf;
    std::optional<QString> ustd_int; ///< The USDT networks, comma-separated. The service spells it so.

    FENNIQ_FIELDS(coins_intro, vip_intro, max_coins, min_coins, withdraw_fee, withdraw_money, withdraw_usdt,
                  usdt_conf, ustd_int)
};

/// The configuration that the service hands to every device.
struct SysModel {
    std::optional<QString> app_notice;
    std::optional<QString> notice; ///< "1" when `app_notice` is to be shown.
    std::optional<QString> share_text;
    std::optional<QString> share_url; ///< The address in the share QR code.
    std::optional<QString> app_url;   ///< The official site.
    std::optional<qint64> skip;
    std::optional<QString> upload_url;           ///< The picture server.
    std::optional<QString> server_link;          ///< The customer-service page.
    QString share_bg;                            ///< The background of the share poster.
    std::optional<QString> version_zip_url;      ///< The launch-resource package.
    std::optional<qint64> video_preview_seconds; ///< 10 when absent, and 0 means no preview.
    std::optional<qint64> chat_coin;             ///< The price of one chat message.
    std::optional<QString> ws_url;
    std::optional<QString> ppvod_base_url; ///< The chunk-upload server.
    std::optional<QString> ppvod_upload_key;
    std::optional<QString> ppvod_sign_key;

    FENNIQ_FIELDS(app_notice, notice, share_text, share_url, app_url, skip, upload_url, server_link, share_bg,
                  version_zip_url, video_preview_seconds, chat_coin, ws_url, ppvod_base_url, ppvod_upload_key,
                  ppvod_sign_key)
};

struct Config {
    std::optional<RuleModel> rule;
    std::optional<SysModel> sys;

    FENNIQ_FIELDS(rule, sys)
};

/// The answer to a device registration.
struct RegisterConfigModel {
    std::optional<AuthConfig> auth;
    std::optional<StartupConfig> startup;
    std::optional<Config> config;
    std::optional<QString> skip; ///< The seconds of the launch advertisement.
    std::optional<QList<VADModel>> ads_guide;

    FENNIQ_FIELDS(auth, startup, config, skip, ads_guide)
};

/// The answer to the version request.
struct AppVersionInfo {
    std::optional<qint64> id;
    std::optional<QString> title;
    std::optional<QString> remark;
    std::optional<QString> device_type;
    std::optional<qint64> status; ///< An update is offered at launch only when above 0.
    std::optional<qint64> force;  ///< 1 when the update alert may not be closed.
    std::optional<QString> version_type;
    std::optional<QString> version_code;
    std::optional<QString> package_path;
    std::optional<QString> app_url;
    std::optional<QString> zip_url;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    FENNIQ_FIELDS(id, title, remark, device_type, status, force, version_type, version_code, package_path,
                  app_url, zip_url, created_at, updated_at)
};

} // namespace fenniq
