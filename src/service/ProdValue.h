#pragma once

#include <QString>

#include <optional>

namespace fenniq {

struct ProdValue {
    /// The base address of the service API: absent until the line test has chosen a line.
    std::optional<QString> kProdUrlBase;
};

} // namespace fenniq
