/*
 * Shows the service's static page /html/fx.html under a fixed title; the base class gets
 * everything through its constructor.
 */
#include "features/promotion/share/QVX_ShareSkillController.h"

namespace fenniq {

QVX_ShareSkillController::QVX_ShareSkillController(Context &context)
    : WebKitController(
        context,
        {.url = context.services.settings.staticPage("/html/fx.html"), .title = "高成功率分享小技巧"},
        "Promotion/ShareTipsPage")
{
}

} // namespace fenniq
