#pragma once

#include "core/Files.h"

#include <QImage>

namespace fenniq {

/// The user's own pictures.
class Album {
public:
    virtual ~Album() = default;

    /// Adds `picture` without replacing any other, and gives its path; nothing when it could not be saved.
    /// A picture that holds a credential is saved `OwnerOnly`.
    [[nodiscard]] virtual std::optional<QString> save(const QImage &picture,
                                                      FileAccess access = FileAccess::Ordinary) = 0;
};

} // namespace fenniq
