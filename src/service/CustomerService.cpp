#include "service/CustomerService.h"

#include "core/Version.h"
#include "service/Services.h"

namespace fenniq {

std::optional<QUrl> customerServiceAddress(const Services &services, const QString &fromPage,
                                           const std::optional<QString> &base)
{
    const auto url = Address::web((base ? base : services.appInfo.sys().server_link).value_or(QString()));
    if (!url)
        return std::nullopt;
    const UserInfoModel user = services.userModel.user();
    return Address::withQuery(*url, {{"user_nick", user.nick.value_or(QString())},
                                     {"channel_code", user.channel_code.value_or(QString())},
                                     {"app_version", kAppVersion},
                                     {"from_page", fromPage}});
}

} // namespace fenniq
