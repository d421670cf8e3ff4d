#include "features/promotion/share/QVX_ShareSkillController.h"

#include "core/Address.h"

namespace fenniq {
namespace {

QUrl tipsAddress(const Services &services)
{
    const QString &configured = services.settings.staticPagesHost;
    const QUrl host(configured.isEmpty() ? services.prodValue.kProdUrlBase.value_or(QString()) : configured);
    return Address::withPath(host, "/html/fx.html");
}

} // namespace

QVX_ShareSkillController::QVX_ShareSkillController(Context &context)
    : WebKitController(context, {.url = tipsAddress(context.services), .title = "高成功率分享小技巧"},
                       "Promotion/ShareTipsPage")
{
}

} // namespace fenniq
