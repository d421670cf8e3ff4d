#include "service/AppInfo.h"

#include "core/Version.h"

namespace fenniq {

bool AppInfo::hasNewerVersion() const
{
    return version_code && isNewerVersion(*version_code);
}

void AppInfo::copyVersionInfo(const AppVersionInfo &info)
{
    id = info.id;
    title = info.title;
    remark = info.remark;
    platform = info.device_type;
    version_code = info.version_code;
    package_path = info.package_path;
    official_url = info.app_url;
    force = info.force;
    updated_at = info.updated_at;
    zip_url = info.zip_url;
    versionStatus = info.status;
}

} // namespace fenniq
