#pragma once

#include "core/Text.h"
#include "service/models/UserModels.h"

namespace fenniq {

/// Whether the record holds a whole mobile number. The service also sends shorter texts there.
inline bool hasWholePhoneNumber(const UserInfoModel &user)
{
    return characterCount(user.bind_mobile.value_or(QString())) > 10;
}

} // namespace fenniq
