#pragma once

#include <QUrl>

#include <optional>

namespace fenniq {

struct Services;

/// The address of the customer-service page, telling it who asks and from which page ("Mine", "Login" …).
/// Its base is the configured one unless another is given. Nothing when the base is no web address.
std::optional<QUrl> customerServiceAddress(const Services &services, const QString &fromPage,
                                           const std::optional<QString> &base = std::nullopt);

} // namespace fenniq
