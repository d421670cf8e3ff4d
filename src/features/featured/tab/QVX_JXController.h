#pragma once

#include "ui/paging/VCPageController.h"

namespace fenniq {

/// The second tab: the latest videos beside the recommendations.
class QVX_JXController : public fenniq::VCPageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by its route")

public:
    explicit QVX_JXController(Context &context);
};

} // namespace fenniq
