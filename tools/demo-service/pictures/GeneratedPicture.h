#pragma once

#include "demo-service/http/Message.h"

namespace fenniq::demo {

/// Paints the picture that a path made by `Addresses` names; 404 for any other path.
Reply generatedPicture(const QString &path);

} // namespace fenniq::demo
