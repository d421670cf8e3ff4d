#pragma once

#include "ui/web/WebKitController.h"

namespace fenniq {

/// The service's web page of tips on sharing, above the share actions.
class QVX_ShareSkillController : public fenniq::WebKitController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")

public:
    explicit QVX_ShareSkillController(Context &context);
};

} // namespace fenniq
