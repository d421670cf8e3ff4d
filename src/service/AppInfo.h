#pragma once

#include "service/models/ConfigModels.h"

namespace fenniq {

/// The remote configuration, kept for the whole run. `Session` fills it.
struct AppInfo {
    // From the device registration.
    std::optional<RuleModel> app_rule;
    std::optional<SysModel> app_sysMsg;
    std::optional<QList<VADModel>> ads;

    // From the version request.
    std::optional<qint64> id;
    std::optional<QString> title;
    std::optional<QString> remark;
    std::optional<QString> platform;
    std::optional<QString> version_code;
    std::optional<QString> package_path;
    std::optional<QString> official_url;
    std::optional<qint64> force;
    std::optional<QString> updated_at;
    std::optional<QString> zip_url;
    std::optional<qint64> versionStatus;

    /// `app_sysMsg`, or a record without values when there is none.
    SysModel sys() const { return app_sysMsg.value_or(SysModel()); }

    /// Whether `version_code` names a later version than this one.
    bool hasNewerVersion() const;

    void copyVersionInfo(const AppVersionInfo &info);
};

} // namespace fenniq
