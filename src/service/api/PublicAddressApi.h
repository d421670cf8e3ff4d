#pragma once

#include "service/Answer.h"
#include "service/Request.h"

/// The outside service that tells this machine's public address.
namespace fenniq::PublicAddressApi {

struct PublicAddress {
    std::optional<QString> cip;   ///< The IP address.
    std::optional<QString> cname; ///< Where that is.

    FENNIQ_FIELDS(cip, cname)
};

/// Asks `host`, which is `Settings::publicAddressHost`. With no host nothing is sent, and the request fails.
Request lookUp(const QString &host);

/// Reads the answer, a script of the form `var name = {…};`.
std::optional<PublicAddress> read(const Answer &answer);

} // namespace fenniq::PublicAddressApi
